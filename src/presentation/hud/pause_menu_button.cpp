#include "presentation/hud/pause_menu_button.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(PauseMenuButton, Component);
