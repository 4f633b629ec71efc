/*
 * Registers HUDView by its class, with Component as its base.
 */
#include "ui/hub/hud_view.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(HUDView, Component);
