// The settings of the spa pass and the spa rush. A running event keeps its own copy in the save.
#pragma once

#include "commerce/currency/serializable_player_currency.h"
#include "engine/core/date_time.h"

struct SpecialEventConfig {
  int64_t Id = 0;
  DateTime ValidUntil;   // Not saved.
  int64_t Duration = 0;  // Seconds.
  FIELDS(Id, Duration)
};

struct TierReward {
  std::vector<SerializablePlayerCurrency> Rewards;
  FIELDS(Rewards)
};

struct SpaPassConfigData {
  std::vector<int32_t> Experience;  // Points from the tier before, by tier.
  std::string PassProductId;
  std::vector<TierReward> RewardsFree;
  std::vector<TierReward> RewardsPaid;
  int64_t Duration = 0;  // Seconds.
  FIELDS(Experience, PassProductId, RewardsFree, RewardsPaid, Duration)

  static SpaPassConfigData GetDefault();
};

struct SpaPassConfig {
  SpecialEventConfig Config;
  SpaPassConfigData Data;
  FIELDS(Config, Data)
};

struct SpaRushRewards {
  int64_t Points = 0;
  std::vector<SerializablePlayerCurrency> Rewards;
  FIELDS(Points, Rewards)
};

struct SpaRushConfigData {
  int32_t IntroAtLevel = 0;
  int32_t StartsAtLevel = 0;
  std::vector<SpaRushRewards> Rewards;
  int64_t Duration = 0;
  FIELDS(IntroAtLevel, StartsAtLevel, Rewards, Duration)
};

struct SpaRushConfig {
  SpecialEventConfig Config;
  SpaRushConfigData Data;
  FIELDS(Config, Data)
};
