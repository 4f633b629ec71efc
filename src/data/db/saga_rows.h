// Design rows of the saga: its maps, chests, boxes and location rewards.
#pragma once

#include "commerce/currency/player_currency_container.h"

// Holds the saga's maps and the rewards given along them. Maps, chests and spa rewards are found
// by id - 1 in DBWrapper, so inserting a row in the middle renumbers those after it.
struct SagaMapDB {
  int32_t map = 0;
  int32_t visualStartIndex = 0;
  int32_t visualEndIndex = 0;
  int32_t startSpaId = 0;
  int32_t endSpaId = 0;
  bool available = false;
  FIELDS(map, visualStartIndex, visualEndIndex, startSpaId, endSpaId, available)
};

struct SagaChestRewardDB {
  // Not the chest's id, which exists only as the row's position.
  int32_t target = 0;
  std::vector<PlayerCurrencyContainer> rewards;
  FIELDS(target, rewards)
};

struct SagaLevelBoxDB {
  int32_t id = 0;
  int32_t level = 0;
  std::vector<PlayerCurrencyContainer> rewards;
  FIELDS(id, level, rewards)
};

struct SagaLevelChestRequirementDB {
  int32_t requiredChest = 0;
  FIELDS(requiredChest)
};

// Mirrors a stored shape with an object around each number: {"data":[{"requiredChest":3}]}.
struct SagaLevelChestRequirementWrapperDB {
  std::vector<SagaLevelChestRequirementDB> data;
  FIELDS(data)
};

struct SagaSpaLocationRewardDB {
  // An empty list still has to keep its row, or later spas would take each other's rewards.
  std::vector<PlayerCurrencyContainer> rewards;
  FIELDS(rewards)
};

struct LocationCompleteDB {
  int32_t location = 0;
  std::vector<PlayerCurrency> rewards;
  FIELDS(location, rewards)
};

struct ItemPartDB {
  CurrencyType type{};
  int64_t requiredAmount = 0;
  FIELDS(type, requiredAmount)
};
