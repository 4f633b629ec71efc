// The saved levels: creating, repairing and finding them.
#include "meta/upgrades/upgrade_service.h"

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "meta/upgrades/upgrade_tables.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

namespace {

// Adds the groups that the rows name and the save lacks. Known groups keep their levels, so
// running it again adds nothing.
void AddMissingGroups(StationUpgrade& station, const std::vector<StationUpgradeConfig>& rows, bool isTLS) {
  for (const StationUpgradeConfig& row : rows) {
    // A group is recognised by its row of level 0; the rows of higher levels would only name it
    // again.
    if (row.stationType != station.Type || row.upgradeLevel != 0) continue;
    const auto task = std::ranges::find(station.Upgrades, row.task, &TaskUpgrade::Type);
    // A task that the station lacks is passed over, so the tasks must be filled in before the
    // groups.
    if (task == station.Upgrades.end()) continue;

    // This is a reference to the station's own list, so the push below changes the saved data.
    std::vector<GroupData>& groups = UpgradeTables{.isTLS = isTLS}.AllGroups(*task);
    const bool known = std::ranges::any_of(groups, [&](const GroupData& group) {
      return group.LocationId == row.location && group.GroupId == row.upgradeGroup;
    });
    if (!known) groups.push_back({.GroupId = row.upgradeGroup, .LocationId = row.location});
  }
}

void ClampToPricedLevels(StationUpgrade& station, bool isTLS) {
  for (TaskUpgrade& task : station.Upgrades) {
    for (GroupData& group : UpgradeTables{.isTLS = isTLS}.AllGroups(task)) {
      const int maxLevel = UpgradeTables{group.LocationId, isTLS}.MaxLevel(station.Type, task.Type, group.GroupId);
      // A saved level of 7 with a maximum of 5 becomes 5. A negative maximum leaves the level
      // alone, where the minimum would have made it negative.
      if (maxLevel >= 0) group.Level = std::min(group.Level, maxLevel);
    }
  }
}

}  // namespace

void UpgradeService::TrySetDefaultTaskValues() {
  if (!G::userData) return;
  std::vector<StationUpgrade>& stations = G::userData->Progress.StationUpgrades;
  // The position in the list is the station type's number, which GetStationUpgrades relies on too,
  // so entries must not be reordered or removed.
  for (int index = 0; index < std::ssize(stations); ++index) {
    // Tasks come first, because the validation adds groups only to tasks that exist.
    DefaultTaskUpgradeValues(static_cast<StationType>(index), stations[index].Upgrades);
    ValidateStationUpgrades(stations[index]);
  }
}

void UpgradeService::DefaultTaskUpgradeValues(StationType stationType, std::vector<TaskUpgrade>& buffer) const {
  for (const StationTaskType task : GetAllStationTasks(0, stationType, false, false)) {
    // Only missing tasks are appended, so those already saved keep their progress.
    if (std::ranges::find(buffer, task, &TaskUpgrade::Type) == buffer.end()) buffer.push_back({.Type = task});
  }
}

void UpgradeService::ValidateStationUpgrades(StationUpgrade& upgrades) const {
  // The rows of every spa are merged in before the clamp, so that groups added for any location
  // are checked as well.
  for (const StationUpgradeDB& spa : G::dbService->GetStationUpgradeDBs())
    AddMissingGroups(upgrades, spa.configs, false);
  ClampToPricedLevels(upgrades, false);
}

void UpgradeService::ValidateStationUpgrades_TLS(StationUpgrade& upgrades) const {
  AddMissingGroups(upgrades, UpgradeTables::TLS().Rows(), true);
  ClampToPricedLevels(upgrades, true);
}

void UpgradeService::ValidateStationUpgrade_TLS(const std::vector<StationType>& tlsStationTypes) {
  for (const StationType type : tlsStationTypes) {
    StationUpgrade* station = GetStationUpgrades(type);
    if (!station) return;
    ValidateStationUpgrades_TLS(*station);
  }
}

void UpgradeService::ResetTLSStationUpgradeLevel() {
  for (StationUpgrade& station : G::userData->Progress.StationUpgrades) {
    for (TaskUpgrade& task : station.Upgrades) {
      // Only the event's groups go back to 0; the saga's levels stay.
      for (GroupData& group : task.TLSGroups) group.Level = 0;
    }
  }
}

StationUpgrade* UpgradeService::GetStationUpgrades(StationType station) const {
  std::vector<StationUpgrade>& stations = G::userData->Progress.StationUpgrades;
  const int index = ToInt(station);
  // Null for a type outside the list. The pointer leads into the saved vector, so it must not be
  // kept while that vector can grow.
  return index >= 0 && index < std::ssize(stations) ? &stations[index] : nullptr;
}

GroupData* UpgradeService::GetStationGroupUpgrade(int location, StationType stationType, StationTaskType task,
                                                  int groupId, bool isTLS) const {
  return UpgradeTables{location, isTLS}.Group(stationType, task, groupId);
}

// Gives the wanted group or else the nearest lower one. With groups 1, 2 and 4, asking for 3 gives
// 2, and asking for 0 gives null.
GroupData* UpgradeService::GetStationGroupUpgradeOrClosest(LevelInfoData levelInfo, StationType stationType,
                                                           StationTaskType task, int groupId) const {
  GroupData* closest = nullptr;
  for (GroupData* group : UpgradeTables::Running(levelInfo.Location).Groups(stationType, task)) {
    // Stopping at the first higher id works only while the groups come in ascending order.
    if (group->GroupId > groupId) break;
    closest = group;
    if (group->GroupId == groupId) break;
  }
  return closest;
}

int UpgradeService::GetCurrentUpgradeStationLevel(int location, StationType station, StationTaskType task, int groupId,
                                                  bool isTLS) const {
  const GroupData* group = GetStationGroupUpgrade(location, station, task, groupId, isTLS);
  // A missing group reads as level 0, so a caller cannot tell it from one that was never upgraded.
  return group ? group->Level : 0;
}

// The level is the number of matching rows whose recommended level has been reached. With rows at
// 2, 4 and 6, event level 4 gives 2 and asks for the animation; event level 5 also gives 2, but
// without it.
int UpgradeService::GetTlsStationUpgradeLevel(int tlsLevel, StationType station, StationTaskType task, int groupId,
                                              bool& showUpgradeAnimation) const {
  showUpgradeAnimation = false;
  int level = 0;
  for (const StationUpgradeConfig& row : UpgradeTables::TLS().Rows()) {
    if (row.stationType != station || row.task != task || row.upgradeGroup != groupId) continue;
    // A row with no positive recommended level does not count towards the station's level.
    if (row.recommendedLevel <= 0 || row.recommendedLevel > tlsLevel) continue;
    ++level;
    showUpgradeAnimation |= row.recommendedLevel == tlsLevel;
  }
  return level;
}

void UpgradeService::ResetUpgradeStation_TLS(int tlsLevel, const std::vector<StationType>& tlsStationTypes) {
  for (const StationType type : tlsStationTypes) {
    StationUpgrade* station = GetStationUpgrades(type);
    if (!station) continue;
    // Cleared once for each station and then only ever set, so one raised group is enough to keep
    // the animation.
    station->UpgradeAnim = false;
    for (TaskUpgrade& task : station->Upgrades) {
      for (GroupData& group : task.TLSGroups) {
        // The flag is fresh for each group, as GetTlsStationUpgradeLevel overwrites it.
        bool justRaised = false;
        group.Level = GetTlsStationUpgradeLevel(tlsLevel, type, task.Type, group.GroupId, justRaised);
        G::timeLimitedSpaManager->tlsStationUpgradeLevel[type] = group.Level;
        station->UpgradeAnim |= justRaised;
      }
    }
  }
}

// Raises the saved level by one. A later ResetUpgradeStation_TLS for the station works the level
// out from the rows again and replaces this one.
void UpgradeService::AutoUpgradeStation_TLS(StationType station, StationTaskType task, int groupId) {
  GroupData* group = UpgradeTables::TLS().Group(station, task, groupId);
  // Without the group nothing changes, and no animation is asked for.
  if (!group) return;
  ++group->Level;
  GetStationUpgrades(station)->UpgradeAnim = true;
}
