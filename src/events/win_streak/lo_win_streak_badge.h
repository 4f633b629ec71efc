// The win streak's badge in the lobby: the streak's count, its progress to the next milestone and the time left.
// A won level adds "+1"; a lost streak empties the bar. A tap opens the win streak.
#pragma once

#include "events/score_races/live_op_badge.h"

class LOWinStreakBadge : public LiveOpBadge {
 public:
  static constexpr const char* spriteNameBadgeIcon = "ui_winstreak_icon_hud";

  void Setup(bool isLobbyHUD) override;
  void RefreshBadge() override;
  Task<> TryAnimateBadge() override;

 protected:
  std::string TimeText() const override;

  OptionalRef<Text> winStreakCountText;
  FIELDS(winStreakCountText)
};

// Stands in the win streak's place between its teaser level and its unlock.
class LOWinStreakBadgeTeaser : public LiveOpBadgeTeaser {
 protected:
  bool ShouldShow() const override;
  void OnClick() override;
  LiveOpsType Race() const override;
  std::string IconName() const override { return LOWinStreakBadge::spriteNameBadgeIcon; }
  LiveOpBadge::PriorityField Priority() const override { return &HUDPriorityLeftWrapper::winStreakPriority; }
};
