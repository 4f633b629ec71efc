// Counts a win-streak buff down on the HUD.
#pragma once

#include "data/config/live_event_config.h"
#include "ui/hub/ui_view.h"

class WinStreakBuffTimerUI : public UIView {
 public:
  Task<> Setup(LOWinStreakBuffRewardType buff, float duration, bool isMaxed) {
    NOT_BUILT();
    return {};
  }
};
