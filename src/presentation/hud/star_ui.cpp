/*
 * Stores a star's goal and swaps its filled and empty pictures, keeping exactly one switched on
 * and Activated in step.
 */
#include "presentation/hud/star_ui.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(StarUI, Component);

void StarUI::SetUp(int32_t goal) {
  Goal = goal;
  ActivateStar(false);
}

void StarUI::ActivateStar(bool isActive) {
  starFilled->SetActive(isActive);
  starEmpty->SetActive(!isActive);
  Activated = isActive;
}
