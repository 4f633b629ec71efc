// Offers to continue a level of the event spa.
#pragma once

#include "meta/saga/level_info_data.h"
#include "simulation/level/win_condition.h"
#include "ui/hub/ui_popup.h"

class TimeLimitedSpaOutOfTimePopup : public UIPopup {
 public:
  Task<> Setup(LevelInfoData levelInfo, int levelIndex, WinType winType) {
    NOT_BUILT();
    return {};
  }
  // Shows the popup and its offer again after the shop covered it.
  Task<> Reshow() {
    NOT_BUILT();
    return {};
  }
  void OnPurchaseSuccess() { NOT_BUILT(); }
};
