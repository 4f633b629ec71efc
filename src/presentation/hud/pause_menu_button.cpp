#include "presentation/hud/pause_menu_button.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(PauseMenuButton, UIView);

void PauseMenuButton::OnClick() { NOT_BUILT(); }

void PauseMenuButton::OpenPauseMenu() { NOT_BUILT(); }

void PauseMenuButton::OnStart() { NOT_BUILT(); }
