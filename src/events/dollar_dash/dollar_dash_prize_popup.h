// The dollar dash's prize windows of a tier of several rewards, granted before they open: the box of a tier that
// opens by itself, and one that the player opens. Closing one also closes the dollar dash's main window.
#pragma once

#include "events/score_races/race_prize_popup.h"

class DollarDashPrizePopup : public RacePrizePopup {
 public:
  DollarDashPrizePopup();
  Task<> Setup(std::vector<PlayerCurrency> rewards);

 protected:
  void HideRaceWindow() override;
};

// The box of the tier, "ui_common_lo_image_reward_" and its number.
class DollarDashGenericRewardPopup : public DollarDashPrizePopup {
 public:
  Task<> Setup(std::vector<PlayerCurrency> rewards, int boxTier);
};

// The player opens it with the claim button.
class DollarDashRewardPopup : public DollarDashPrizePopup {};
