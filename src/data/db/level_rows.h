// Design rows of levels: goals, rewards, boosters and difficulty.
#pragma once

#include "commerce/currency/player_currency.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/level/win_condition.h"
#include "ui/prelevel/boost.h"

// Sets out what a level asks and pays, with the booster, difficulty and win streak tables that go
// with it. DBWrapper keeps three of these rows a level, so per-level values are stored more than
// once and an edit may need repeating. Endless levels use the same type.
struct LevelDB {
  int32_t dbId = 0;
  int32_t id = 0;
  std::string idName;
  int32_t location = 0;
  bool autoSpawnCustomers = false;
  bool infinitePatience = false;
  bool nearMissDisabled = false;
  PlayerCurrency reward;
  std::vector<PlayerCurrency> extraRewards;
  Boost recommendedBooster{};
  WinCondition winCondition;
  std::vector<WinConstraints> winConstraints;
  // An enum, independent of the number in levelDiffultyIndex; changing one does not update the
  // other.
  LevelDifficulty levelDifficulty{};
  int32_t upgradeTarget = 0;
  int32_t levelDiffultyIndex = 0;  // Spelled as in the stored tables.
  bool patienceAffectIncome = false;
  int32_t patiencePercentage = 0;
  bool randomizeCustomer = false;
  FIELDS(dbId, id, idName, location, autoSpawnCustomers, infinitePatience, nearMissDisabled, reward, extraRewards,
         recommendedBooster, winCondition, winConstraints, levelDifficulty, upgradeTarget, levelDiffultyIndex,
         patienceAffectIncome, patiencePercentage, randomizeCustomer)
};

struct BoosterDB {
  int32_t unlocksAfterLevel = 0;
  // Defaults to 0 and not 1, so a row without it multiplies an effect down to nothing.
  float effectMultiplier = 0;
  FIELDS(unlocksAfterLevel, effectMultiplier)
};

struct DifficultyRatingDB {
  LevelDifficulty Difficulty{};
  int32_t MinRange = 0;
  // Signed, so a change may lower a rating as well as raise it.
  int32_t RatingChange = 0;
  FIELDS(Difficulty, MinRange, RatingChange)
};

struct UpgradeInfoDisableDB {
  int32_t level = 0;
  // Two rows may share a level and differ only here, so a match on level alone is not enough to
  // identify a row.
  int32_t subLevel = 0;
  FIELDS(level, subLevel)
};

struct WinStreakBonusConfig {
  int32_t wins = 0;
  double bonusPatience = 0;
  double bonusItemStationSpeed = 0;
  double bonusIncome = 0;
  int32_t id = 0;
  FIELDS(wins, bonusPatience, bonusItemStationSpeed, bonusIncome, id)
};

struct WinStreakBonusDB {
  int32_t group = 0;
  // Each group has its own list, so the same number of wins can carry different bonuses in two
  // groups.
  std::vector<WinStreakBonusConfig> configs;
  FIELDS(group, configs)
};
