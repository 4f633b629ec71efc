// The places where the player may watch an advert for a reward. The numbers are saved.
#pragma once

#include "engine/core/fields.h"

ENUM(RewardedAdType, LevelReward, DoubleReward, FreeEnergy, FreeGems, LotteryWheel, ContinueDaily, DoubleDaily,
     FreeCash, FreeExtraCustomers, FreeExtraTime, FreePreLevelExtra, PremiumManagerRent);
