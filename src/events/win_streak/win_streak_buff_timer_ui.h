// Counts one win-streak buff down on the HUD, and goes once its time is up.
#pragma once

#include "data/config/live_event_config.h"
#include "ui/hub/ui_view.h"

class Image;

class WinStreakBuffTimerUI : public UIView {
 public:
  Task<> Setup(LOWinStreakBuffRewardType buff, float duration, bool isMaxed);
  Task<bool> Show() override;
  // Stops counting and hides at once.
  void Reset();

 private:
  void OnUpdate() override;

  Ref<Image> fill, imageBuff;
  FIELDS(fill, imageBuff)

  LOWinStreakBuffRewardType buffType{};
  float totalDuration = 0;
  bool isActive = false;
};
