// Keeps the level's HUD.
#pragma once

#include "ui/hub/ui_view.h"

class HudPresentationFactory : public UIView {
 public:
  void OnAppPaused(bool paused) { NOT_BUILT(); }
  Ref<SceneObject> ComboMilestoneIcon() const {
    NOT_BUILT();
    return {};
  }
};
