// The design database of one time-limited spa. A table ending in A is an experiment variant.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "data/db/level_rows.h"
#include "data/db/spawn_rows.h"
#include "data/db/station_rows.h"

// One level row of a spa. The lists are owned by the row, so ListOf or TableOf reads them through
// a DBRow and gives an empty list when the row is null. Members have defaults, so a column with no
// value reads as zero, false or empty.
struct TLSLevelDB {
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
  LevelDifficulty levelDifficulty{};
  int32_t upgradeTarget = 0;
  int32_t levelDifficultyIndex = 0;
  int32_t spawnCap = 0;
  // Here the letter picks a column of the same row, not another table: the four values fit the
  // longer Variant, where "B" gives spawnCapB and an unknown text gives spawnCap. A picked column
  // is taken as it stands, even when it is 0.
  int32_t spawnCapA = 0;
  int32_t spawnCapB = 0;
  int32_t spawnCapC = 0;
  int32_t minSpawn = 0;
  int32_t minSpawnA = 0;
  int32_t minSpawnB = 0;
  int32_t minSpawnC = 0;
  int32_t chestType = 0;  // Negative for no milestone chest.
  std::vector<PlayerCurrencyContainer> rewards;
  bool patienceAffectIncome = false;
  int32_t patiencePercentage = 0;
  bool randomizeCustomer = false;
  FIELDS(dbId, id, idName, location, autoSpawnCustomers, infinitePatience, nearMissDisabled, reward, extraRewards,
         recommendedBooster, winCondition, winConstraints, levelDifficulty, upgradeTarget, levelDifficultyIndex,
         spawnCap, spawnCapA, spawnCapB, spawnCapC, minSpawn, minSpawnA, minSpawnB, minSpawnC, chestType, rewards,
         patienceAffectIncome, patiencePercentage, randomizeCustomer)
};

// Rows are told apart by level, subLevel and attempt together, so a search on level alone with
// First stops at the earliest matching row and All gives the whole group.
struct TLSCustomerSpawnDB {
  int32_t level = 0;
  int32_t subLevel = 0;
  int32_t attempt = 0;
  int64_t difficulty = 0;
  std::string customerInfoKey;
  std::string customerPrefabKey;
  float spawnInterval = 0;
  std::vector<CustomerTask> tasks;
  FIELDS(level, subLevel, attempt, difficulty, customerInfoKey, customerPrefabKey, spawnInterval, tasks)
};

struct TLSManagerDB {
  std::string managerType;
  int32_t unlockLevel = 0;
  std::string stationName;
  FIELDS(managerType, unlockLevel, stationName)
};

// A single record rather than a row type of a table, so it has no lookup and no null case: where
// nothing is given, the prices, duration and limit are 0.
struct TLSGeneralConfig {
  int32_t retainStreakPriceInitial = 0;
  int32_t retainStreakPriceIncrement = 0;
  int32_t extraTimeAddedDuration = 0;
  int32_t extraTimeUseLimit = 0;
  FIELDS(retainStreakPriceInitial, retainStreakPriceIncrement, extraTimeAddedDuration, extraTimeUseLimit)
};

struct TLSCustomerDB {
  std::string customerName;
  std::vector<float> customerPatienceDecay;
  int32_t customerTip = 0;
  FIELDS(customerName, customerPatienceDecay, customerTip)
};

// The level, spawn, unlock, upgrade and upgrade price tables come in pairs of one row type, as
// Variant needs. Table refers to these vectors without copying them and hands out pointers to
// their rows, so a vector must not grow or shrink once rows are shared.
struct TLSDBWrapper {
  std::vector<TLSLevelDB> tlsLevelDB;
  std::vector<TLSLevelDB> tlsLevelDBA;
  std::vector<TLSCustomerSpawnDB> tlsCustomerSpawnDB;
  std::vector<TLSCustomerSpawnDB> tlsCustomerSpawnDBA;
  std::vector<StationUnlockConfig> tlsStationUnlockDB;
  std::vector<StationUnlockConfig> tlsStationUnlockDBA;
  std::vector<StationUpgradeConfig> tlsStationUpgradeDB;
  std::vector<StationUpgradeConfig> tlsStationUpgradeDBA;
  std::vector<StationUpgradePriceDB> tlsStationUpgradePriceDB;
  std::vector<StationUpgradePriceDB> tlsStationUpgradePriceDBA;
  std::vector<TLSManagerDB> tlsManagerDB;
  TLSGeneralConfig tlsGeneralConfig;
  std::vector<TLSCustomerDB> tlsCustomerDB;
  std::vector<PremiumManagerDB> tlsPremiumManagerDBs;
  FIELDS(tlsLevelDB, tlsLevelDBA, tlsCustomerSpawnDB, tlsCustomerSpawnDBA, tlsStationUnlockDB, tlsStationUnlockDBA,
         tlsStationUpgradeDB, tlsStationUpgradeDBA, tlsStationUpgradePriceDB, tlsStationUpgradePriceDBA, tlsManagerDB,
         tlsGeneralConfig, tlsCustomerDB, tlsPremiumManagerDBs)
};
