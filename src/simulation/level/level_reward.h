// The lines of a level's result.
#pragma once

#include "commerce/currency/player_currency.h"

ENUM(LevelRewardSource, BaseAndTips, WinStreak, ComboBonus, LevelBonus, HardLevelBonus, SuperHardLevelBonus,
     DoubleRewards, TotalRewards, SagaKey, Gems, VipRichBonus);

struct LevelReward {
  PlayerCurrency Currency;
  LevelRewardSource Source{};
  int32_t SageMapId = 0;  // The map on which it was earned.
};

// What is shown is not what is paid: most lines only break the total down.
struct LevelPayout {
  std::vector<LevelReward> lines;
  std::vector<PlayerCurrency> deposits;
};

// The earnings of the level being played, its bonuses and its total. A loss keeps the earnings.
LevelPayout CalculateDisplayRewards(bool victory);
// Its key or gems.
LevelPayout GetOtherRewards(bool victory);
