// What the levels do in play: a station's values, copies and picture, the upgrade index and the debuff.
#include "meta/upgrades/upgrade_service.h"

#include "app/g.h"
#include "data/config/ab_test_config.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/station_rows.h"
#include "meta/saga/level_info_data.h"
#include "meta/upgrades/station_upgrade_info.h"
#include "meta/upgrades/station_upgrade_type.h"
#include "meta/upgrades/upgrade_tables.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/item_type_extensions.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/station_upgrade.h"

namespace {

// Turns saved upgrade levels into what a level plays with and shows: station values, the number of
// copies, pictures and the upgrade index. The public methods choose the tables, by location or
// TLS, and pass them to shared helpers that match each design row with its saved group. Fill
// writes the matching rows into a caller's record through AddDataToStationUpgradeInfo, where later
// rows overwrite earlier ones, so table order matters. Copies and pictures also heed the level,
// through overrides, and the endless level, which lends upgrades without changing the save. The
// debuff factors stand apart and come from the configuration alone.
constexpr int kPictureGroup = 0;
// Only groups 0 and 1 count towards the upgrade index.
constexpr int kScoredGroups = 2;

// The endless level lends every station its best upgrades, but for the tools.
bool IsFullyUpgraded(const UpgradeTables& spa, StationType type) {
  // The storage is tested for null first, so without level data nothing counts as lent. TLS never
  // lends upgrades.
  return !spa.isTLS && G::levelDataStorage && G::levelDataStorage->isEndlessLevel &&
         !G::customerStatusManager->IsToolStation(type);
}

bool Applies(const UpgradeTables& spa, const StationUpgradeConfig& row) {
  const GroupData* group = spa.GroupOf(row);
  // The group must exist even when the upgrades are lent; a row without a saved group never
  // applies.
  return group && (group->Level >= row.upgradeLevel || IsFullyUpgraded(spa, row.stationType));
}

// Writes the station's rows that pass the test, in table order, so that the highest level's values remain.
void Fill(StationUpgradeInfo& info, const UpgradeTables& spa, StationType type, StationTaskType task, auto passes) {
  // Without a saved station the record stays exactly as the caller passed it, Task included.
  const StationUpgrade* station = G::upgradeService->GetStationUpgrades(type);
  if (!station) return;
  info.Task = task;
  for (const StationUpgradeConfig& row : spa.Rows()) {
    // Rows of a task that the save has no entry for are skipped, even when every level is asked
    // for.
    if (row.stationType != type || std::ranges::count(station->Upgrades, row.task, &TaskUpgrade::Type) == 0) continue;
    // Set before the test, so a station with nothing bought still gets its place in the order.
    info.Order = row.order;
    const GroupData* group = spa.GroupOf(row);
    if (!group || !passes(row, *group)) continue;
    for (const StationUpgradeData& data : row.upgrades) {
      // With durations of 10, 8 and 6 at levels 0 to 2 and a group at level 1, 10 is written first
      // and then replaced by 8. Rows of the station's other tasks pass false here and contribute
      // only the copies.
      UpgradeService::AddDataToStationUpgradeInfo(data, info, row.task == task);
    }
  }
}

// A group at level 0 already has its level 0 row, which carries the starting values.
bool IsBought(const StationUpgradeConfig& row, const GroupData& group) { return group.Level >= row.upgradeLevel; }

// Lent upgrades count here, unlike in FillRange, so play and the comparison of current, base and
// max can differ in an endless level.
void FillInPlay(StationUpgradeInfo& info, const UpgradeTables& spa, StationType type, StationTaskType task) {
  const bool everything = IsFullyUpgraded(spa, type);
  Fill(info, spa, type, task, [=](const auto& row, const auto& group) { return everything || IsBought(row, group); });
}

void FillRange(const UpgradeTables& spa, StationType type, StationTaskType task, StationUpgradeInfo& current,
               StationUpgradeInfo& base, StationUpgradeInfo& max) {
  // Uses the bought levels only, so that the current values stay comparable with the maximum even
  // while an endless level lends everything.
  Fill(current, spa, type, task, IsBought);
  Fill(base, spa, type, task, [](const auto& row, const auto&) { return row.upgradeLevel == 0; });
  // Every row passes, so each value ends as the last row that sets it left it.
  Fill(max, spa, type, task, [](const auto&, const auto&) { return true; });
}

std::vector<StationUpgradeInfo> InfoOfEachTask(const UpgradeTables& spa, StationType type) {
  std::vector<StationUpgradeInfo> infos;
  for (const StationTaskType task : G::upgradeService->GetAllStationTasks(spa.location, type, false, spa.isTLS)) {
    // The reference to the new entry is used up before the next emplace_back, which may move the
    // entries.
    FillInPlay(infos.emplace_back(StationUpgradeInfo::Empty()), spa, type, task);
  }
  return infos;
}

int CopiesBought(const UpgradeTables& spa, StationType type) {
  // A station has one copy even with no row that adds any.
  int count = 1;
  for (const StationUpgradeConfig& row : spa.Rows()) {
    if (row.stationType != type || !Applies(spa, row)) continue;
    for (const StationUpgradeData& data : row.upgrades) {
      if (data.stationUpgradeType != StationUpgradeType::StationAmount) continue;
      // Takes the largest value rather than the sum or the last: rows giving 2 and 3 copies make
      // 3. Rows of all the station's tasks are considered.
      count = std::max(count, static_cast<int>(data.upgradeValue));
    }
  }
  return count;
}

// The row for exactly the saved level, or null if the group or that row does not exist. Callers
// must test for null.
DBRow<StationUpgradeConfig> CurrentRow(const UpgradeTables& spa, StationType type, StationTaskType task, int groupId) {
  const GroupData* group = spa.Group(type, task, groupId);
  return group ? spa.Row(type, task, groupId, group->Level) : nullptr;
}

// Each extra waiting seat shows as a grander picture.
int Picture(const UpgradeTables& spa, int level, StationType type, StationTaskType task) {
  if (type == StationType::Waiting) {
    // An ordinary location goes through GetStationCount, so an override for the level changes the
    // picture too; TLS looks only at the copies bought. Three seats give picture 2, and one seat
    // gives 0.
    const int seats =
        spa.isTLS ? CopiesBought(spa, type) : G::upgradeService->GetStationCount(type, spa.location, level);
    return std::max(seats - 1, 0);
  }
  const auto row = CurrentRow(spa, type, task, kPictureGroup);
  return row ? row->visualLevel : 0;
}

// A station counts from the level before the one that unlocks it.
int UpgradeIndex(const UpgradeTables& spa) {
  const LevelInfoData reached = spa.Reached();
  // In a location other than the one reached, all stations count, whatever their unlock level.
  const bool inProgress = spa.isTLS || reached.Location == spa.location;
  int index = 0;
  for (const StationUnlockConfig& station : spa.Unlocks()) {
    const StationType type = station.stationType;
    // With level 5 reached, a station that unlocks at 6 is included and one that unlocks at 7 is
    // not.
    if (inProgress && station.unlockLevel > reached.Level + 1) continue;
    const StationTaskType task = G::upgradeService->GetStationBaseTaskByLocation(spa.location, type, spa.isTLS);
    for (int groupId = 0; groupId < kScoredGroups; ++groupId) {
      // Adds the score of the current row alone, not of the levels below it, so a row's score must
      // stand for everything up to its level. Current rows of 30 and 12 in the two groups add 42.
      if (const auto row = CurrentRow(spa, type, task, groupId)) index += row->upgradeScore;
    }
  }
  return index;
}

}  // namespace

// A station's tasks share its copies, so another task's row still counts for those.
void UpgradeService::AddDataToStationUpgradeInfo(const StationUpgradeData& data, StationUpgradeInfo& info,
                                                 bool addAll) {
  using enum StationUpgradeType;
  if (!addAll && data.stationUpgradeType != StationAmount) return;
  const float value = data.upgradeValue;
  // Each case assigns rather than adds, so the order of calls decides which value remains. The
  // assistance and drag rewards each take their seconds and hearts from separate entries, and
  // setting one leaves the other alone.
  switch (data.stationUpgradeType) {
    case None: break;
    // The table holds floats; the whole-number fields drop any fraction.
    case StationAmount: info.StationAmount = static_cast<int>(value); break;
    case Duration: info.Duration = value; break;
    case CleanUptime: info.CleanupDuration = value; break;
    case Price: info.Price = static_cast<int>(value); break;
    case Patience: info.PatienceRewardAssistance.extraSeconds = value; break;
    case PatienceDrag: info.PatienceRewardDrag.extraSeconds = value; break;
    case StartDuration: info.AssistanceStartDuration = value; break;
    case EndDuration: info.AssistanceEndDuration = value; break;
    case ItemMaxCount: info.ItemMaxCount = static_cast<int>(value); break;
    case Hearts: info.PatienceRewardAssistance.hearts = value; break;
    case HeartsDrag: info.PatienceRewardDrag.hearts = value; break;
    // Only a value of exactly 1 switches it on; any other value in a later row switches it off
    // again.
    case AutoActivation: info.AutoActivation = value == 1; break;
  }
}

void UpgradeService::GetTaskStationUpgradeInfo(int location, StationType type, StationTaskType taskType,
                                               StationUpgradeInfo& upgradeInfo) const {
  FillInPlay(upgradeInfo, {location}, type, taskType);
}

void UpgradeService::GetTaskStationUpgradeInfo_TLS(StationType type, StationTaskType taskType,
                                                   StationUpgradeInfo& upgradeInfo) const {
  FillInPlay(upgradeInfo, UpgradeTables::TLS(), type, taskType);
}

// Passing None as the task means that rows of any other task contribute only their copies. An item
// without a station leaves the record untouched.
void UpgradeService::GetStationUpgradeInfoFromItem(int location, ItemType type, StationUpgradeInfo& upgradeInfo) const {
  if (const auto station = ItemTypeExtensions::FindStationType(type)) {
    FillInPlay(upgradeInfo, UpgradeTables::Running(location), *station, StationTaskType::None);
  }
}

std::vector<StationUpgradeInfo> UpgradeService::GetStationUpgradeInfos(int location, StationType type) const {
  return InfoOfEachTask({location}, type);
}

std::vector<StationUpgradeInfo> UpgradeService::GetStationUpgradeInfos_TLS(StationType type) const {
  return InfoOfEachTask(UpgradeTables::TLS(), type);
}

void UpgradeService::GetTaskStationUpgradeInfoCurrentBaseAndMax(int location, StationType type,
                                                                StationTaskType taskType,
                                                                StationUpgradeInfo& upgradeInfo,
                                                                StationUpgradeInfo& baseInfo,
                                                                StationUpgradeInfo& maxInfo) const {
  FillRange({location}, type, taskType, upgradeInfo, baseInfo, maxInfo);
}

void UpgradeService::GetTaskStationUpgradeInfoCurrentBaseAndMax_TLS(StationType type, StationTaskType taskType,
                                                                    StationUpgradeInfo& upgradeInfo,
                                                                    StationUpgradeInfo& baseInfo,
                                                                    StationUpgradeInfo& maxInfo) const {
  FillRange(UpgradeTables::TLS(), type, taskType, upgradeInfo, baseInfo, maxInfo);
}

int UpgradeService::GetStationCount(StationType station, int location, int level) const {
  // The override replaces the bought number outright, even when it is lower.
  if (const auto count = TryStationCountOverride(location, level, station)) return *count;
  return CopiesBought({location}, station);
}

int UpgradeService::GetStationCount_TLS(StationType station) const {
  return CopiesBought(UpgradeTables::TLS(), station);
}

// An empty result means that no override holds, which keeps it distinct from an override with a
// count of 0.
std::optional<int> UpgradeService::TryStationCountOverride(int location, int level, StationType type) const {
  if (const auto row = TryGetStationOverrideConfig(location, level, type)) return row->count;
  return std::nullopt;
}

// An override holds from its level, which counts from 1, until a later one replaces it.
std::optional<StationOverrideDB> UpgradeService::TryGetStationOverrideConfig(int location, int level,
                                                                             StationType type) const {
  std::optional<StationOverrideDB> latest;
  for (const StationOverrideDB& row : G::dbService->db->stationOverrideDBs) {
    // The level passed in counts from 0, hence the + 1. With overrides at 3 and 8, level 6 is the
    // seventh and uses the one at 3, while level 7 is the eighth and uses the one at 8.
    if (row.location != location || row.stationType != type || row.level > level + 1) continue;
    // Table order does not matter, except that of two rows for the same level the first wins. A
    // row must have a level of at least 1 to be chosen.
    if (row.level > (latest ? latest->level : 0)) latest = row;
  }
  return latest;
}

int UpgradeService::GetStationVisualLevel(LevelInfoData levelInfo, StationType station) const {
  const UpgradeTables spa{levelInfo.Location};
  const StationTaskType task = GetStationBaseTaskByLocation(spa.location, station, false);
  // In an endless level these two do not jump to the highest picture: the register shows its
  // bought level, and the waiting area follows its number of seats.
  const bool keepsOwnLook = station == StationType::CashRegister || station == StationType::Waiting;
  // Without a saved group for the picture, the station falls through to Picture, which gives 0
  // when it finds no row.
  if (!keepsOwnLook && IsFullyUpgraded(spa, station) && spa.Group(station, task, kPictureGroup)) return kMaxVisualLevel;
  return Picture(spa, levelInfo.Level, station, task);
}

int UpgradeService::GetStationVisualLevel(StationType station, const LevelDataStorage& levelData) const {
  const LevelInfoData level = levelData.LevelInfo;
  // Unlike the overload above, this one has no shortcut to the highest picture in an endless
  // level. Apart from the waiting area, stations show the level that was bought.
  return Picture({level.Location}, level.Level, station, GetStationBaseTaskByLocation(level.Location, station, false));
}

int UpgradeService::GetStationVisualLevel_TLS(StationType station, const LevelDataStorage& levelData) const {
  const StationTaskType task = GetStationBaseTaskByLocation(levelData.LevelInfo.Location, station, false);
  return Picture(UpgradeTables::TLS(), levelData.LevelInfo.Level, station, task);
}

// The group argument has no effect, because Picture reads group 0 whichever one the caller names.
int UpgradeService::GetStationVisualLevel_TLS(int tlsLevel, StationType stationType, StationTaskType task, int) const {
  return Picture(UpgradeTables::TLS(), tlsLevel, stationType, task);
}

int UpgradeService::GetStationVisualLevel_TLS(int tlsLevel, StationType stationType) const {
  const StationTaskType task = GetStationBaseTaskByLocation(UpgradeTables::kTLSLocation, stationType, false);
  return GetStationVisualLevel_TLS(tlsLevel, stationType, task, kPictureGroup);
}

int UpgradeService::GetUpgradeIndex(int locationId) const { return UpgradeIndex({locationId}); }

int UpgradeService::GetUpgradeIndex_TLS() const { return UpgradeIndex(UpgradeTables::TLS()); }

float UpgradeService::GetDebuffModifierValue(DebuffType type) const {
  const DebuffConfig& debuff = G::gameConfig->abTestConfig.debuffConfig;
  // Turns a percentage into a factor: 20 becomes 1.2, and a reduction, passed as -20, becomes 0.8.
  const auto changedBy = [](float percent) { return (100 + percent) / 100; };
  switch (type) {
    case DebuffType::AllStationDuration: return changedBy(debuff.increaseAllStationDurationInPercent);
    case DebuffType::CustomerSpeed: return changedBy(-debuff.reduceCustomerMoveSpeedInPercent);
    case DebuffType::PlayerSpeed: return changedBy(-debuff.reducePlayerMoveSpeedInPercent);
    // Positive because it is the decay that speeds up; a factor above 1 makes patience run out
    // sooner.
    case DebuffType::CustomerPatience: return changedBy(debuff.speedUpCustomerPatienceDecayInPercent);
    // A factor below 1 shortens the gap between customers, so they arrive faster.
    case DebuffType::CustomerInterval: return changedBy(-debuff.reduceCustomerIntervalInPercent);
    // A factor of 1 changes nothing, so callers can multiply by the result even for None.
    default: return 1;
  }
}
