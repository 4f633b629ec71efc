// What a dollar dash tier gave, granted before it opens: the race claim window without a gift box.
#pragma once

#include "events/spa_rush/spa_rush_reward_claim_window.h"

class DollarDashRewardClaimWindow : public SpaRushRewardClaimWindow {
 public:
  Task<> Setup(std::vector<PlayerCurrency> rewards) { return SetUp(0, std::move(rewards), /*showBox=*/false); }

 protected:
  const char* ItemPartSource() const override { return "dollar_dash"; }
};
