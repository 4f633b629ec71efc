// The lobby's endless-level button, with its points and countdown.
#pragma once

#include "ui/hub/ui_view.h"

class EndlessLevelHUD : public UIView {
 public:
  void Setup() { NOT_BUILT(); }
  void DoTick() { NOT_BUILT(); }
  Task<> TryAnimateReceivePoints() {
    NOT_BUILT();
    return {};
  }
};
