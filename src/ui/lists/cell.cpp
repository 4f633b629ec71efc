/*
 * Registers the list cell and sticky header components with the engine.
 */
#include "ui/lists/cell.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(ListCell, Component);
REGISTER_CLASS(ICellSticky, Component);
