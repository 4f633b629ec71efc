/*
 * Switches every figure off before turning one on, so SetUp can be called again with another
 * count.
 */
#include "ui/results/character_display.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "presentation/staff/heroine_rigs.h"

REGISTER_CLASS(CharacterDisplay, Component);

namespace {

constexpr int kFewestStarsToCheer = 2;
constexpr int kMostStars = 3;

}  // namespace

void CharacterDisplay::SetUp(int stars) {
  for (const auto& figure : {happy, sad, neutral}) figure->SetActive(false);
  if (stars >= kFewestStarsToCheer && stars <= kMostStars) {
    happy->SetActive(true);
    happyRig->Refresh(false);
  } else if (stars == 0) {
    sad->SetActive(true);
    sadRig->Refresh();
  } else {
    // One star ends up here, as does a count outside 0 to 3, such as 4.
    neutral->SetActive(true);
  }
}
