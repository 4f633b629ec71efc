/*
 * Answers questions about upgrades, prices, unlocks and saved groups for either kind of spa,
 * choosing by isTLS between the time-limited tables and those of one location. Design rows are
 * read through the database service, while Groups collects the player's own records from the
 * upgrade service, and Group and GroupOf search what it collects. The group pointers lead into the
 * saved data itself, so a change made through one changes the player's record.
 */
#include "meta/upgrades/upgrade_tables.h"

#include "app/g.h"
#include "data/db/station_rows.h"
#include "data/db/table_queries.h"
#include "data/save/user_data.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

UpgradeTables UpgradeTables::Running(int location) {
  // Without level storage this falls back to the saga's tables.
  return {location, G::levelDataStorage && G::levelDataStorage->isTLSSaga};
}

const std::vector<StationUpgradeConfig>& UpgradeTables::Rows() const {
  if (isTLS) return G::dbService->GetStationUpgradeConfigTLS();
  return ListOf(G::dbService->GetStationUpgradeDBFrom(location), &StationUpgradeDB::configs);
}

DBRow<StationUpgradeConfig> UpgradeTables::Row(StationType type, StationTaskType task, int groupId, int level) const {
  if (isTLS) return G::dbService->GetStationUpgradeConfigFrom_TLS(type, task, groupId, level);
  return G::dbService->GetStationUpgradeConfigFrom(location, type, task, groupId, level);
}

DBRow<StationUpgradePriceConfig> UpgradeTables::Price(StationType type, StationTaskType task, int groupId,
                                                      int level) const {
  if (isTLS) return G::dbService->GetStationUpgradePriceConfigFrom_TLS(type, task, groupId, level);
  return G::dbService->GetStationUpgradePriceConfigFrom(location, type, task, groupId, level);
}

int UpgradeTables::MaxLevel(StationType type, StationTaskType task, int groupId) const {
  const auto prices = isTLS ? G::dbService->FindRangeStationUpgradePrice_TLS(type, task, groupId)
                            : G::dbService->FindRangeStationUpgradePrice(location, type, task, groupId);
  // Levels count from 0, with one price row for each: six rows make 5 the highest level.
  return static_cast<int>(prices.size()) - 1;
}

const std::vector<StationUnlockConfig>& UpgradeTables::Unlocks() const {
  if (isTLS) return G::dbService->GetStationUnlockConfigTLS();
  return ListOf(G::dbService->GetStationUnlockDBFrom(location), &StationUnlockDB::unlockConfigs);
}

DBRow<StationUnlockConfig> UpgradeTables::Unlock(StationType type) const {
  if (isTLS) return G::dbService->GetStationUnlockConfigFrom_TLS(type);
  return G::dbService->GetStationUnlockConfigFrom(location, type);
}

LevelInfoData UpgradeTables::Reached() const {
  // The event's level 1 becomes level 0 here.
  if (isTLS) return {0, G::userData->timeLimitedSpaData.currentLevel - 1};
  return G::sagaMapService->GetMaxCompletedLevel();
}

std::vector<GroupData*> UpgradeTables::Groups(StationType type, StationTaskType task) const {
  std::vector<GroupData*> groups;
  // A station with no saved record gives an empty list.
  StationUpgrade* station = G::upgradeService->GetStationUpgrades(type);
  if (!station) return groups;
  for (TaskUpgrade& record : station->Upgrades) {
    if (record.Type != task) continue;
    for (GroupData& group : AllGroups(record)) {
      // The pointers are to elements of the record's own vector, so they must not be kept across
      // anything that adds or removes groups.
      if (isTLS || group.LocationId == location) groups.push_back(&group);
    }
  }
  return groups;
}

GroupData* UpgradeTables::Group(StationType type, StationTaskType task, int groupId) const {
  for (GroupData* group : Groups(type, task)) {
    if (group->GroupId == groupId) return group;
  }
  return nullptr;
}

GroupData* UpgradeTables::GroupOf(const StationUpgradeConfig& row) const {
  for (GroupData* group : Groups(row.stationType, row.task)) {
    // The location is compared as well, because Groups does not filter the time-limited spa's
    // groups by it.
    if (group->GroupId == row.upgradeGroup && group->LocationId == row.location) return group;
  }
  return nullptr;
}
