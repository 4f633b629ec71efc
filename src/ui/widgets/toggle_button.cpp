/*
 * Switches two panels in opposite directions, so each call leaves one shown and the other hidden.
 */
#include "ui/widgets/toggle_button.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ToggleButton, Component);

void ToggleButton::SetState(bool active) {
  toggleOnPanel->SetActive(active);
  toggleOffPanel->SetActive(!active);
}
