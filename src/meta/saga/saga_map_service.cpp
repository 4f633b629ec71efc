// Positions, completion, the per-level records and the focus.
#include "meta/saga/saga_map_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/station_rows.h"
#include "data/save/user_data.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/util/list_extensions.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_design.h"
#include "meta/upgrades/upgrade_service.h"
#include "services/tracking/tracking_data.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/level/win_condition.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"

using namespace saga_design;

namespace {

// The pointer leads straight into the saved vector, so writing through it changes the save. An
// index outside the vector gives null, which the writers below take as "no record, change
// nothing". Don't keep the pointer past a resize of the vector.
template <class T>
T* Find(std::vector<T>& entries, int index) {
  return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

// Both the saga flag and the lobby's state must agree, and a missing storage or lobby counts as
// not being in the event spa.
bool InEventSpa() {
  return G::levelDataStorage && G::levelDataStorage->isTLSSaga && G::lobbyUI &&
         G::lobbyUI->currState == LobbyState::TimeLimitedSpa;
}

}  // namespace

// Flattens a level to its place in the per-level save arrays by adding up the levels of the
// locations before it. With 10 and 12 levels in the first two locations, {2, 3} becomes 10 + 12 +
// 3 = 25. SubLevel plays no part, and Level is not checked against its location, so the result may
// lie outside the arrays.
int SagaMapService::ConvertToLevelIndex(LevelInfoData levelInfo) const {
  int index = levelInfo.Level;
  const int before = std::min<int>(levelInfo.Location, Sequence().GetLocationMax());
  for (int location = 0; location < before; ++location) index += LevelCount(location);
  return index;
}

// The inverse walk: `first` is the index at which `location` begins. With locations of 10 and 12
// levels, index 25 passes 10 and 22 and ends as level 3 of location 2.
LevelInfoData SagaMapService::ConvertToLevelInfoData(int index) const {
  const int total = Sequence().GetMaxLevelAmount();
  int location = 0;
  for (int first = 0; first < total; first += LevelCount(location++)) {
    if (index < first + LevelCount(location)) return AtCurrentSubLevel(location, index - first);
  }
  // An index beyond the last level lands here, on level 0 of the location where the walk stopped.
  return AtCurrentSubLevel(location, 0);
}

// The count of finished sub-levels doubles as the zero-based number of the next one: with 2 done,
// sub-level 2 is current.
LevelInfoData SagaMapService::AtCurrentSubLevel(int location, int level) const {
  return {location, level, GetLevelCurrentSubLevel({location, level})};
}

// Levels holds finished sub-levels per level, and the first zero marks the first untouched level.
// {3, 3, 1, 0} gives position 3, so 4 counted from one. Entries after that zero are not looked at.
int SagaMapService::GetMaxTotalUnlockedLevel() const {
  const auto& levels = Saved().Levels;
  return static_cast<int>(std::ranges::find(levels, 0) - levels.begin()) + 1;
}

// Adds up the finished sub-levels before the first zero: {3, 3, 1, 0} gives 7.
int SagaMapService::GetMaxTotalUnlockedLevelWithSublevel() const {
  const auto& levels = Saved().Levels;
  return std::accumulate(levels.begin(), std::ranges::find(levels, 0), 0);
}

// Despite the name, this gives the first uncompleted level of the furthest claimed location, or
// its last level when all are done. With levels 0 and 1 completed and 2 not, it returns 2, even
// while 2 still waits for its chest.
LevelInfoData SagaMapService::GetMaxCompletedLevel() const {
  // Claimed spa ids count from one and locations from zero, so a claimed id of 3 means location 2.
  const int location = std::min<int>(Saved().SageLocationClaimedId, Sequence().GetLocationMax()) - 1;
  int candidate = 0;
  for (int level = 0; level < LevelCount(location); ++level) {
    // `candidate` is still the previous level here, except on the first pass, where it is level 0
    // itself.
    if (IsLevelLocked({location, candidate})) return AtCurrentSubLevel(location, std::max(candidate - 1, 0));
    candidate = level;
    if (!IsLevelCompleted({location, level})) break;
  }
  return AtCurrentSubLevel(location, candidate);
}

// After the very last level there is no location to go on to, so Level simply runs one past the
// end. Callers must expect a level without a record.
LevelInfoData SagaMapService::GetNextLevelInfoData(LevelInfoData current) const {
  const bool endsLocation = current.Level + 1 == LevelCount(current.Location);
  if (endsLocation && current.Location + 1 < Sequence().GetLocationMax()) return {current.Location + 1, 0};
  return {current.Location, current.Level + 1};
}

// Compares in sub-levels, not levels: level index 4 with 2 sub-levels done stands at 4 *
// kSubLevelsPerLevel + 2.
bool SagaMapService::HasReachedMaxLevel() const {
  const LevelInfoData reached = GetMaxCompletedLevel();
  return kSubLevelsPerLevel * ConvertToLevelIndex(reached) + reached.SubLevel >= std::ssize(ControlLevels());
}

// The event spa is asked first, then the endless level, and only then the sequence. The event
// looks at Level alone and the endless level at nothing of `levelInfo`. `levelData` may be null
// when the caller wants just the row.
std::shared_ptr<const LevelDB> SagaMapService::GetLevelData(LevelInfoData levelInfo, Ref<LevelData>* levelData) const {
  if (InEventSpa()) return G::timeLimitedSpaManager->GetTLSLevelData(levelInfo.Level, levelData);
  if (IsEndlessLevel()) return G::EndlessLevelManager->GetLevelData(levelData);
  const auto design = Sequence().GetLevelData(levelInfo).value_or(LocationSequenceData::LevelDesign{});
  if (levelData) *levelData = design.levelData;
  return design.levelDB;
}

// With 2 sub-levels done, 0 and 1 are completed and 2 is not. A level without a record is never
// completed.
bool SagaMapService::IsSubLevelCompleted(LevelInfoData levelInfo) const {
  const uint8_t* done = Find(Saved().Levels, ConvertToLevelIndex(levelInfo));
  return done && levelInfo.SubLevel < *done;
}

int SagaMapService::GetLevelCurrentSubLevel(LevelInfoData levelInfo) const {
  return GetByIndex(Saved().Levels, ConvertToLevelIndex(levelInfo)).value_or(0);
}

int SagaMapService::GetSubLevelAmount(LevelInfoData levelInfo) const { return Sequence().GetSubLevelAmount(levelInfo); }

// The spa and chest tables count from one: {2, 4} asks for spa 3 and the chest of level 5 there.
bool SagaMapService::IsLevelLocked(LevelInfoData levelInfo) const {
  const int spaId = levelInfo.Location + 1;
  return !IsSpaLocationClaimed(spaId) || !IsChestClaimed(GetLevelRequiredChest(spaId, levelInfo.Level + 1));
}

int SagaMapService::GetLevelRequiredChest(int location, int level) const {
  const auto row = G::dbService->GetSagaLevelChestRequirementDBFrom(location, level);
  // A level without a row asks for a chest id beyond reach, which keeps it locked.
  return row ? row->requiredChest : std::numeric_limits<int>::max();
}

// Only the highest claimed id is saved, so claiming chest 5 covers 1 to 4 too. Id 0 means that no
// chest is required.
bool SagaMapService::IsChestClaimed(int chestId) const { return chestId == 0 || Saved().SagaChestClaimedId >= chestId; }

bool SagaMapService::IsSpaLocationClaimed(int spaId) const { return Saved().SageLocationClaimedId >= spaId; }

void SagaMapService::CompleteLevel(LevelInfoData levelInfo) {
  uint8_t* done = Find(Saved().Levels, ConvertToLevelIndex(levelInfo));
  if (!done) return;
  // Without sub-levels one win fills the whole level. The cap keeps replays from counting past the
  // level's amount: 3 of 3 stays 3.
  const int step = G::gameConfig->abTestConfig.removeSubLevels ? kSubLevelsPerLevel : 1;
  *done = static_cast<uint8_t>(std::min(*done + step, GetSubLevelAmount(levelInfo)));
}

// The expected level moves the map on; a replay brings the map back to where it was played.
void SagaMapService::OnLevelCompleted(bool victory, LevelInfoData levelInfo) {
  // Must be compared before CalculateFocusLevel below, which overwrites SequenceLevel.
  const bool wasExpected = levelInfo == focusData.SequenceLevel;
  focusData.AutoOpen = wasExpected;
  if (!wasExpected) focusData.FocusLevel = levelInfo;
  // A loss still leaves AutoOpen set for the expected level, so its popup can open again for
  // another try.
  if (!victory) return;
  CompleteLevel(levelInfo);
  // Runs after CompleteLevel because it reads the progress just saved. A replay skips it and so
  // keeps the focus on the replayed level.
  if (wasExpected) CalculateFocusLevel();
}

void SagaMapService::OnLevelEnded(LevelInfoData level, bool levelPassed) {
  if (levelPassed) {
    LastLevelCompleted = level;
    G::userData->SnapshotLastCompletedLevel(level);
    // Only ever raised here: a later level without a key leaves a pending claim standing.
    if (IsLevelWithChestKey(level)) ShouldClaimKey = true;
  } else {
    G::userData->SnapshotLastFailedLevel(level);
  }
  G::userData->justFailedLevel = !levelPassed;
}

int SagaMapService::GetLevelAttemptAmount(LevelInfoData levelInfo) const {
  // A level without a record reads as its first attempt, whereas a stored 0 is returned as 0.
  return GetByIndex(Saved().Attempts, ConvertToLevelIndex(levelInfo)).value_or(1);
}

void SagaMapService::IncreaseLevelAttempts(LevelInfoData levelInfo) {
  int32_t* attempts = Find(Saved().Attempts, ConvertToLevelIndex(levelInfo));
  if (!attempts) return;
  ++*attempts;
  // Tracking gets the count with this attempt already included.
  if (const auto& tracking = G::gameSupport->trackingHandler->trackingData) tracking->lastLevelAttempt = *attempts;
}

void SagaMapService::ResetLevelAttemptAmount(LevelInfoData levelInfo) {
  if (int32_t* attempts = Find(Saved().Attempts, ConvertToLevelIndex(levelInfo))) *attempts = 0;
}

int SagaMapService::GetLevelDynamicTarget(LevelInfoData levelInfo) const {
  return GetByIndex(Saved().Targets, ConvertToLevelIndex(levelInfo)).value_or(0);
}

void SagaMapService::SetLevelDynamicTarget(LevelInfoData levelInfo, int amount) {
  if (int32_t* target = Find(Saved().Targets, ConvertToLevelIndex(levelInfo))) *target = amount;
}

int SagaMapService::GetLevelFailedBooster(LevelInfoData levelInfo) const {
  return GetByIndex(Saved().FailedBoosters, ConvertToLevelIndex(levelInfo)).value_or(0);
}

void SagaMapService::IncreaseLevelFailedBooster(LevelInfoData levelInfo) {
  if (int32_t* failures = Find(Saved().FailedBoosters, ConvertToLevelIndex(levelInfo))) ++*failures;
}

void SagaMapService::ResetLevelFailedBoosters(LevelInfoData levelInfo) {
  if (int32_t* failures = Find(Saved().FailedBoosters, ConvertToLevelIndex(levelInfo))) *failures = 0;
}

// One saved index serves as a high-water mark: a tutorial finished at index 7 also counts for
// every level before it.
bool SagaMapService::IsLevelFtueCompleted(LevelInfoData levelInfo) const {
  const int index = ConvertToLevelIndex(levelInfo);
  return Find(Saved().Levels, index) && Saved().LatestLevelTutorialCompleted >= index;
}

// Returns true only when the mark moves forward, so a repeat or an earlier level changes nothing.
bool SagaMapService::RecordLevelFtueCompleted(LevelInfoData levelInfo) {
  const int index = ConvertToLevelIndex(levelInfo);
  if (!Find(Saved().Levels, index) || Saved().LatestLevelTutorialCompleted >= index) return false;
  Saved().LatestLevelTutorialCompleted = index;
  return true;
}

// Only a later level can have unlocked a station, so going back within a location keeps the index.
void SagaMapService::SetLastLevelInfo(LevelInfoData levelInfo) {
  const LevelInfoData previous = std::exchange(levelInfoData, levelInfo);
  // Going from level 5 to 3 of one location keeps the index, and going from 3 to 5 looks it up
  // again, as does a change of location. A negative index has yet to be looked up.
  const bool indexHolds =
      previous.Location == levelInfo.Location && previous.Level >= levelInfo.Level && lastLocationOpenUpgradeIndex >= 0;
  if (!indexHolds) UpdateLastLocationUpgradeIndex(levelInfo.Location);
}

void SagaMapService::UpdateLastLocationUpgradeIndex(int locationId) {
  lastLocationOpenUpgradeIndex = G::upgradeService->GetUpgradeIndex(locationId);
}

void SagaMapService::UpdateLastLocationUpgradeIndex_TLS() {
  lastTLSUpgradeIndex = G::upgradeService->GetUpgradeIndex_TLS();
}

void SagaMapService::CalculateFocusLevel() {
  // While the shown map's first spa is unclaimed, the focus rests on that spa's first level.
  // SequenceLevel and AutoOpen stay as they were.
  if (const auto map = Map(sagaMapId); map && !IsSpaLocationClaimed(map->startSpaId)) {
    focusData.FocusLevel = {map->startSpaId - 1, 0};
    return;
  }

  const LevelInfoData reached = GetMaxCompletedLevel();
  focusData.SequenceLevel = focusData.FocusLevel = reached;
  if (!IsLevelInCurrentMap(reached)) {
    // Only the focus moves to the shown map's last level; SequenceLevel keeps the level really
    // reached.
    focusData.FocusLevel = GetSagaMapLastLevel(sagaMapId);
  } else if (const auto keyLevel = FindLevelWithChestKey()) {
    focusData.SequenceLevel = focusData.FocusLevel = *keyLevel;
  } else if (IsCurrentChestClaimable()) {
    // A chest waiting to be claimed holds back the pre-level popup.
    focusData.AutoOpen = false;
  }
}

std::optional<LevelInfoData> SagaMapService::ShouldOpenPreLevelPopup() const {
  // The limit itself is excluded: with a limit of 20, a player at 19 gets the popup and one at 20
  // does not, unless ignoreLimit is set.
  const bool withinLimit = GetMaxTotalUnlockedLevel() < G::gameConfig->generalConfig.preLevelPopupLevelLimit;
  if (focusData.AutoOpen && (withinLimit || focusData.ignoreLimit)) return focusData.SequenceLevel;
  return std::nullopt;
}

// Map ids count from one, so map 1 is entry 0. A map without an entry reads as 0, and setting its
// cash does nothing.
int64_t SagaMapService::GetMapCash(int mapId) const { return GetByIndex(Saved().MapCash, mapId - 1).value_or(0); }

void SagaMapService::SetMapCash(int mapId, int64_t amount) {
  if (int64_t* cash = Find(Saved().MapCash, mapId - 1)) *cash = amount;
}

// Takes the first row with a positive unlock level, in table order rather than the lowest. With an
// unlock at 30 and a teaser until 40, the purchasable level is 40 and the plain one 30.
int SagaMapService::GetUnlockLevelPremiumManager(bool checkPurchasable) const {
  for (const PremiumManagerDB& manager : G::dbService->db->PremiumManagerDBs) {
    if (manager.unlockLevel <= 0) continue;
    const int teaserEnd = G::gameConfig->generalConfig.showPremiumManagerTeaserUntilLevel;
    return checkPurchasable ? std::max(manager.unlockLevel, teaserEnd) : manager.unlockLevel;
  }
  return 0;
}

// Goes through all control levels without stopping at a match, so the last level with that goal
// wins. 0 means that none has it.
int SagaMapService::GetUnlockLevelForWinTypeGoal(WinType winType) const {
  int id = 0;
  for (size_t index = 0; const LevelDB* row = ControlLevel(index); ++index) {
    if (row->winCondition.winType == winType) id = row->id;
  }
  return id;
}
