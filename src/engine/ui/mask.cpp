/*
 * Enters both mask components in the class registry as kinds of Component.
 */
#include "engine/ui/mask.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Mask, Component);
REGISTER_CLASS(RectMask, Component);
