// The dollar dash's badge in the lobby: the cash counted towards the next tier and the event's time left. After a
// level it shows the cash just counted as "+N" and moves the bar on. A tap opens the dollar dash.
#pragma once

#include "events/score_races/live_op_badge.h"

class DollarDashBadge : public LiveOpBadge {
 public:
  static constexpr const char* spriteNameBadgeIcon = "ui_dollardash_icon_hud";

  void Setup(bool isLobbyHUD) override;
  void RefreshBadge() override;
  Task<> TryAnimateBadge() override;

 protected:
  void OnUpdate() override;
  std::string TimeText() const override;

 private:
  // An event whose end has passed is ended at the dash's next tick; its badge has no time left to count down.
  static bool TimeIsUp();

  bool inLobby = false;
};

// Stands in the dollar dash's place between its teaser level and its unlock.
class DollarDashBadgeTeaser : public LiveOpBadgeTeaser {
 protected:
  bool ShouldShow() const override;
  void OnClick() override;
  LiveOpsType Race() const override;
  std::string IconName() const override { return DollarDashBadge::spriteNameBadgeIcon; }
  LiveOpBadge::PriorityField Priority() const override { return &HUDPriorityLeftWrapper::dollarDashPriority; }
};
