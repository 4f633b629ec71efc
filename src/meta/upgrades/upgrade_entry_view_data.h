// One upgrade group of a station, as the upgrade screens list it.
#pragma once

#include "commerce/currency/player_currency.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

ENUM(UpgradeType, None, IncreaseCount, IncreaseLevel);
ENUM(StatsType, Duration, Money, Patience);

struct StationUpgradeAddress {
  int GroupId = 0;
  int Level = 0;  // In an entry the group's level; in a bulk list the level that the step reaches.
  int Location = 0;
  StationTaskType Task{};
  StationType Type{};

  bool operator==(const StationUpgradeAddress&) const = default;
};

// One statistic bar: the value now against the value after the upgrade.
struct StatsViewData {
  ::StatsType StatsType{};
  float CurrentStatsProgress = 0;
  std::string PreUpgradeStat;
  std::string AfterUpgradeStat;
  std::string FullUpgradeStat;  // Empty for a duration.
  std::string PercentageStat;
  float NextStatsProgress = 0;
};

struct UpgradeEntryViewData {
  StationUpgradeAddress Address;
  std::vector<PlayerCurrency> Costs;
  bool IncreaseAmount = false;  // Adds a station, or room for items.
  bool Locked = false;
  int MaxLevel = 0;
  bool Recommended = false;
  int SagaMapId = 1;  // Whose coins are shown.
  int SortId = 0;
  std::vector<::StatsViewData> StatsViewData;
  std::vector<::StatsViewData> MaxStatsViewData;
  int UnlockLevel = 0;  // The level that opens it, counted from 0 across the saga: players see its number, one more.
  int UnlockUpgradeLevel = 0;
  bool UpgradeLocked = false;
  ::UpgradeType UpgradeType = ::UpgradeType::IncreaseLevel;
  int upgradeScoreIncrease = 0;
  int visualLevel = 0;
  bool showUnlockAnimation = false;
  bool ForceAnimateAppeared = false;
  int PrevSortIndex = 0;
};

// Shared, because a card keeps its entry while a purchase replaces the list.
using UpgradeEntries = std::vector<std::shared_ptr<UpgradeEntryViewData>>;
