/*
 * Registers GraphicRaycaster, which adds no members, as a Component.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(GraphicRaycaster, Component);
