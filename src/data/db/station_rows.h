// Design rows of stations: when they unlock, their upgrades and prices, and their managers.
#pragma once

#include "commerce/currency/player_currency.h"
#include "meta/upgrades/station_upgrade_type.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

// Covers when stations appear, what each upgrade does, what it costs and which managers exist.
// Unlocks, upgrades and prices are grouped into one row a location with a list inside, while
// overrides are flat and name their location in each row.
struct StationOverrideDB {
  int32_t location = 0;
  StationType stationType{};
  int32_t level = 0;
  int32_t count = 0;
  FIELDS(location, stationType, level, count)
};

struct StationUnlockConfig {
  StationType stationType{};
  int32_t unlockLevel = 0;
  std::string tooltipIcon;
  FIELDS(stationType, unlockLevel, tooltipIcon)
};

struct StationUnlockDB {
  int32_t location = 0;
  std::vector<StationUnlockConfig> unlockConfigs;
  FIELDS(location, unlockConfigs)
};

struct StationUpgradeData {
  StationUpgradeType stationUpgradeType{};
  // A float whose meaning depends on the stationUpgradeType beside it, so never add up values of
  // different types.
  float upgradeValue = 0;
  FIELDS(stationUpgradeType, upgradeValue)
};

struct StationUpgradeConfig {
  // Repeats the location of the StationUpgradeDB row around it; moving a config to another
  // location means changing both.
  int32_t location = 0;
  StationType stationType{};
  StationTaskType task{};
  int32_t upgradeGroup = 0;
  int32_t upgradeLevel = 0;
  std::vector<StationUpgradeData> upgrades;
  int32_t upgradePriorityNr = 0;
  int32_t order = 0;
  int32_t recommendedLevel = 0;
  int32_t upgradeScore = 0;
  int32_t upgradeScoreIncrease = 0;
  int32_t visualLevel = 0;
  FIELDS(location, stationType, task, upgradeGroup, upgradeLevel, upgrades, upgradePriorityNr, order, recommendedLevel,
         upgradeScore, upgradeScoreIncrease, visualLevel)
};

struct StationUpgradeDB {
  int32_t location = 0;
  std::vector<StationUpgradeConfig> configs;
  FIELDS(location, configs)
};

// Shares stationType, task, upgradeGroup and upgradeLevel with StationUpgradeConfig. Match all
// four within one location: level 2 of group 0 and level 2 of group 1 are different upgrades.
struct StationUpgradePriceConfig {
  StationType stationType{};
  StationTaskType task{};
  int32_t upgradeGroup = 0;
  int32_t upgradeLevel = 0;
  std::vector<PlayerCurrency> price;
  FIELDS(stationType, task, upgradeGroup, upgradeLevel, price)
};

struct StationUpgradePriceDB {
  int32_t location = 0;
  std::vector<StationUpgradePriceConfig> configs;
  FIELDS(location, configs)
};

struct PremiumManagerDB {
  int32_t index = 0;
  // Text, unlike the StationType used by the other rows, so it needs converting before the two can
  // be compared.
  std::string stationName;
  int32_t unlockLevel = 0;
  int32_t endLevel = 0;
  int32_t worldIndex = 0;
  FIELDS(index, stationName, unlockLevel, endLevel, worldIndex)
};
