// The design rows and saved groups of one spa, so that each upgrade rule is written once for both kinds of spa.
#pragma once

#include "data/db/db_service.h"
#include "simulation/stations/station_upgrade.h"

// Lookups give null where there is nothing.
struct UpgradeTables {
  // The location that the time-limited spa's rows and levels carry.
  static constexpr int kTLSLocation = 1;

  int location = 0;  // The time-limited spa ignores it.
  bool isTLS = false;

  static UpgradeTables TLS() { return {kTLSLocation, true}; }
  // Of the kind of spa that is being played, or was last.
  static UpgradeTables Running(int location);

  const std::vector<StationUpgradeConfig>& Rows() const;
  DBRow<StationUpgradeConfig> Row(StationType type, StationTaskType task, int groupId, int level) const;
  DBRow<StationUpgradePriceConfig> Price(StationType type, StationTaskType task, int groupId, int level) const;
  // -1 for a group without prices.
  int MaxLevel(StationType type, StationTaskType task, int groupId) const;
  const std::vector<StationUnlockConfig>& Unlocks() const;
  DBRow<StationUnlockConfig> Unlock(StationType type) const;
  // The level that the player is up to: in the saga, which may be at another location, or in the event.
  LevelInfoData Reached() const;

  // A task's groups of this kind of spa, at every location.
  std::vector<GroupData>& AllGroups(TaskUpgrade& task) const { return isTLS ? task.TLSGroups : task.Groups; }
  std::vector<GroupData*> Groups(StationType type, StationTaskType task) const;
  GroupData* Group(StationType type, StationTaskType task, int groupId) const;
  GroupData* GroupOf(const StationUpgradeConfig& row) const;
};

inline bool IsCoins(const PlayerCurrency& price) {
  return price.type == CurrencyType::Coins || price.type == CurrencyType::CoinsTLS;
}

inline bool IsRecommendedBy(const StationUpgradeConfig& row, int levelNumber) {
  constexpr int kNever = -1;
  return row.recommendedLevel != kNever && row.recommendedLevel <= levelNumber;
}
