// The spa rush's prize windows of a milestone of several rewards.
#pragma once

#include "events/score_races/race_prize_popup.h"

class LOSpaRushPrizePopup : public RacePrizePopup {
 public:
  LOSpaRushPrizePopup();
  Task<> SetUp(std::vector<PlayerCurrencyContainer> rewardDatas);

 protected:
  void HideRaceWindow() override;
};

// Any milestone but the last: a chest that opens by itself.
class LOSpaRushGenericRewardPopup : public LOSpaRushPrizePopup {
 public:
  Task<> SetUp(std::vector<PlayerCurrencyContainer> rewardDatas);
};

// The last milestone: the player opens it.
class LOSpaRushRewardPopup : public LOSpaRushPrizePopup {};
