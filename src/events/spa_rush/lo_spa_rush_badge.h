// The spa rush's badge in the lobby: the customers served towards the next milestone and the event's time left.
// After a won level it shows the new points as "+N" and moves the bar on. A tap opens the spa rush.
#pragma once

#include "events/score_races/live_op_badge.h"

class LOSpaRushBadge : public LiveOpBadge {
 public:
  static constexpr const char* spriteNameBadgeIcon = "ui_sparush_image_character_outline";

  void Setup(bool isLobbyHUD) override;
  void RefreshBadge() override;
  Task<> TryAnimateBadge() override;

 protected:
  std::string TimeText() const override;
};
