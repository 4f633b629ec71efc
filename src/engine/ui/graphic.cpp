/*
 * Registers Graphic with the class registry as a Component.
 */
#include "engine/ui/graphic.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Graphic, Component);
