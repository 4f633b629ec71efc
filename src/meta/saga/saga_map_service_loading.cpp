// Fits a loaded save to today's saga, which an update may have lengthened, shortened or rearranged.
#include "meta/saga/saga_map_service.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_design.h"

using namespace saga_design;

namespace {

// The number of levels of each location.
using Lengths = std::vector<int32_t>;

Lengths CurrentLengths() {
  Lengths counts;
  for (int location = 0; location < Sequence().GetLocationMax(); ++location) counts.push_back(LevelCount(location));
  return counts;
}

// The saved counts are how the saved levels were laid out only when they add up to as many levels as were saved, since
// the game writes the two together. Counts that do not, which only damage writes, say nothing of where each spa's
// levels begin: the levels are then read as laid out for today's saga, as those of a save from before the counts.
bool LaysOut(const Lengths& counts, size_t levels) {
  int64_t total = 0;
  for (const int32_t count : counts) total += count;
  if (total == static_cast<int64_t>(levels)) return true;
  Log::Warning(
      "The save's level counts add up to {} levels where it holds {}; its levels are read as today's saga lays "
      "them out",
      total, levels);
  return false;
}

// Every entry stays with its location and level. Levels that are new start blank.
template <class T>
void Rearrange(std::vector<T>& entries, const Lengths& from, const Lengths& to) {
  std::vector<T> arranged;
  int oldFirst = 0;
  for (int location = 0; location < std::ssize(to); ++location) {
    const int oldCount = location < std::ssize(from) ? std::max(from[location], 0) : 0;
    for (int level = 0; level < to[location]; ++level) {
      const bool existed = level < oldCount && oldFirst + level < std::ssize(entries);
      arranged.push_back(existed ? std::move(entries[oldFirst + level]) : T{});
    }
    oldFirst += oldCount;
  }
  entries = std::move(arranged);
}

// The sub-levels that a player who passed the level won at the least: up to its key, or its first.
uint8_t PassedSubLevels(LevelInfoData level) {
  return static_cast<uint8_t>(NextKeySubLevel({level.Location, level.Level}).value_or(0) + 1);
}

// A level added to a spa that the player has left behind must not hold back the gate or the key count.
void WinLevelsAddedBehindPlayer(const Lengths& from, const Lengths& to) {
  const int passed = std::min<int>(Saved().SageLocationClaimedId - 1, std::min(std::ssize(from), std::ssize(to)));
  int first = 0;
  for (int location = 0; location < passed; first += to[location++]) {
    for (int level = std::max(from[location], 0); level < to[location]; ++level) {
      Saved().Levels[first + level] = PassedSubLevels({location, level});
    }
  }
}

}  // namespace

void SagaMapService::OnPlayerDataLoaded(bool) {
  InitializeLevelProgress();
  if (G::userData->updateUser) TryModifiedSubLevelsCompletion();
  LowerUnearnedSpa();
  WinLevelsUpToTheLastWon();
  RaiseClaimedChestsToLevelsWon();

  const LevelInfoData reached = GetMaxCompletedLevel();
  lastLocationOpenUpgradeIndex = -1;  // It belongs to the save that was replaced.
  SetLastLevelInfo(reached);
  RaiseUnlockedMapToSpaClaimed();
  LowerUnearnedMap();
  sagaMapId = Saved().SageUnlockedMapId;
  LastLevelCompleted = reached;
  CalculateFocusLevel();
}

void SagaMapService::InitializeLevelProgress() {
  Progress& saved = Saved();
  const Lengths to = CurrentLengths();
  const size_t oldTotal = saved.Levels.size();
  const bool layoutUnknown = saved.LevelCounts.empty() || oldTotal == 0 || !LaysOut(saved.LevelCounts, oldTotal);
  const Lengths from = layoutUnknown ? to : saved.LevelCounts;

  Rearrange(saved.Levels, from, to);
  Rearrange(saved.Attempts, from, to);
  Rearrange(saved.Targets, from, to);
  Rearrange(saved.FailedBoosters, from, to);
  Rearrange(saved.LevelPlayedStats, from, to);
  saved.LevelCounts = to;
  saved.MapCash.resize(Maps().size());

  WinLevelsAddedBehindPlayer(from, to);
  if (oldTotal != 0 && oldTotal != saved.Levels.size()) RecountClaimedChests();
}

// Levels are won in their order, a level only once every level before it was won, so the levels won reach the level
// won last. Fewer, as in a save whose levels damage emptied while the rest stands, would put the level to play on the
// map in the spa claimed and the gate at the first level, so that no level on the map could be played: the levels up
// to the furthest that the player is known to have won are read as won, as passing them won at the least. Every win
// notes its level beside them, and the history of plays keeps each. The note of an event spa's level, which stands
// as a level of the first spa and may lie past that spa's end, says nothing of the saga: when the history's last win
// is such a level, the note is passed over, and the history's own wins of the saga tell. An endless level is noted as
// the last level of a spa passed, which the player won before. A level counts only as one that a spa claimed has.
// Nothing else of the save is taken for the levels won: a spa or a box claimed that no level won reached is itself
// the damage.
void SagaMapService::WinLevelsUpToTheLastWon() {
  std::vector<uint8_t>& levels = Saved().Levels;
  int reached = 0;
  const auto won = [&](LevelInfoData level) {
    if (!IsSpaLocationClaimed(level.Location + 1) || level.Level < 0 || level.Level >= LevelCount(level.Location))
      return;
    reached =
        std::max(reached, std::min<int>(ConvertToLevelIndex({level.Location, level.Level, 0}) + 1, std::ssize(levels)));
  };
  const std::vector<LevelPlayedHistory>& history = Saved().LevelPlayedHistories;
  const auto lastWin = std::ranges::find_if(history.rbegin(), history.rend(), &LevelPlayedHistory::levelPassed);
  if (lastWin == history.rend() || !lastWin->isTLSLevel)
    won({G::userData->lastCompletedLevelLocation - 1, G::userData->lastCompletedLevel - 1, 0});
  for (const LevelPlayedHistory& play : history) {
    if (play.levelPassed && !play.isTLSLevel) won({play.location, play.level, 0});
  }
  const int wonInARow = GetMaxTotalUnlockedLevel() - 1;
  if (wonInARow >= reached) return;
  Log::Warning("The save holds {} levels won where the player won level {}; those between are read as won", wonInARow,
               reached);
  for (int index = wonInARow; index < reached; ++index) {
    if (levels[index] == 0) levels[index] = PassedSubLevels(ConvertToLevelInfoData(index));
  }
}

// A level is played only once its spa and the chest before it are claimed, so the chests claimed are at least those
// that the levels won in the spas claimed needed. Fewer, which only damage writes, would leave the next chest to claim
// on a map behind the player, where Play cannot show it and nothing else can be played: they are read as those
// chests, each already paid out. A level won in a spa not claimed is none that the player played, and needs nothing.
void SagaMapService::RaiseClaimedChestsToLevelsWon() {
  int32_t needed = 0;
  for (int index = 0; index < std::ssize(Saved().Levels); ++index) {
    if (Saved().Levels[index] == 0) continue;
    const LevelInfoData level = ConvertToLevelInfoData(index);
    if (!IsSpaLocationClaimed(level.Location + 1)) continue;
    const int chest = GetLevelRequiredChest(level.Location + 1, level.Level + 1);
    if (chest != std::numeric_limits<int>::max()) needed = std::max(needed, chest);
  }
  // A level may name a chest past the chests' table, of which none was ever claimed.
  needed = std::min(needed, static_cast<int32_t>(std::ssize(G::dbService->GetSagaChestRewardDBs())));
  int32_t& claimed = Saved().SagaChestClaimedId;
  if (claimed >= needed) return;
  Log::Warning("The save's {} chests claimed are read as {}, which the levels won needed", claimed, needed);
  claimed = needed;
}

// Every chest that the keys pay for counts as claimed. None of them pays out.
void SagaMapService::RecountClaimedChests() {
  constexpr int kMostChests = 100;
  Saved().SagaChestClaimedId = 0;
  while (Saved().SagaChestClaimedId < kMostChests && IsCurrentChestClaimable()) ++Saved().SagaChestClaimedId;
}

void SagaMapService::TryModifiedSubLevelsCompletion() {
  if (!G::gameConfig->abTestConfig.removeSubLevels) return;
  for (uint8_t& done : Saved().Levels) {
    if (done != 0) done = kSubLevelsPerLevel;
  }
}

// A spa past the last one, which only damage writes, is the furthest that the player could have claimed: one of the
// maps unlocked, whose key target the keys won pay for. Any other spa claimed stays as it is.
void SagaMapService::LowerUnearnedSpa() {
  int32_t& claimed = Saved().SageLocationClaimedId;
  if (claimed <= Sequence().GetLocationMax()) return;
  const int unlockedMap = std::clamp<int>(Saved().SageUnlockedMapId, 1, std::max<int>(1, std::ssize(Maps())));
  int furthest = 1;
  for (int id = 1; id <= unlockedMap; ++id) {
    if (const auto map = Map(id)) furthest = std::max(furthest, map->endSpaId);
  }
  furthest = std::min(furthest, Sequence().GetLocationMax());
  const int keys = GetTotalChestKeysEarned();
  while (furthest > 1 && keys < GetSpaKeyTarget(furthest)) --furthest;
  claimed = std::max(furthest, 1);
}

// A spa is claimed on its own map, once that map is unlocked, so the map unlocked is at least the spa claimed's. One
// below it, which only damage writes, would show the player a map behind the level to play, where a won level leaves
// nothing that Play or the map can open: it is read as the spa claimed's map. The keys won then lower it as they do
// any map, so that a spa claimed that damage moved on takes the player to no map that the levels won do not reach.
void SagaMapService::RaiseUnlockedMapToSpaClaimed() {
  int32_t& mapId = Saved().SageUnlockedMapId;
  const int32_t spaMap = GetMapId(Saved().SageLocationClaimedId);
  if (mapId >= spaMap) return;
  Log::Warning("The save's map unlocked {} is read as {}, the map of the spa claimed", mapId, spaMap);
  mapId = spaMap;
}

// A map past the last one, which only damage writes, is the last one at once, before the keys are counted down.
void SagaMapService::LowerUnearnedMap() {
  int32_t& mapId = Saved().SageUnlockedMapId;
  mapId = std::clamp<int32_t>(mapId, 1, std::max<int32_t>(1, static_cast<int32_t>(std::ssize(Maps()))));
  const int keys = GetTotalChestKeysEarned();
  if (mapId <= 1 || keys >= GetMapCumulativeKeys(mapId - 1)) return;
  --mapId;
  while (mapId > 1 && keys <= GetMapCumulativeKeys(mapId - 1)) --mapId;
}
