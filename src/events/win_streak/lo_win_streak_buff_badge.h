// The win-streak buff's badge in the lobby: the streak's count, its progress to the next buff, the time left and, near
// the end, a reminder that the buffs run out. A tap on it or on the reminder opens the buff's popup.
#pragma once

#include "events/score_races/live_op_badge.h"

class TextTooltipView;

class LOWinStreakBuffBadge : public LiveOpBadge {
 public:
  static constexpr const char* spriteNameBadgeIcon = "ui_winstreakbuff_icon_hud";

  void Setup(bool isLobbyHUD) override;
  void RefreshBadge() override;
  Task<> TryAnimateBadge() override;

 protected:
  void OnUpdate() override;
  std::string TimeText() const override;
  bool ShowsTimer() const override { return !useStaticWinStreakBuff; }

 private:
  void CheckReminders();
  void ShowReminder();
  Routine HideReminderLater();

  OptionalRef<CustomButton> tooltipButton;
  OptionalRef<TextTooltipView> tooltipView;
  OptionalRef<Text> winStreakCountText;
  OptionalRef<Text> tooltipButtonText;
  OptionalRef<Text> maxText;
  OptionalRef<SceneObject> rootMax;
  OptionalRef<SceneObject> rootTimer;
  FIELDS(tooltipButton, tooltipView, winStreakCountText, tooltipButtonText, maxText, rootMax, rootTimer)

  int32_t lastMilestoneIndex = 0;
  std::string tooltipTextFormat;
  Routine touchAnywhereRoutine;
  bool hasMaxComponent = false;
  bool hasTooltipComponent = false;
  bool useStaticWinStreakBuff = false;
};
