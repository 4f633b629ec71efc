// Keys, and the chests, spas and gift boxes along the way.
#include "meta/saga/saga_map_service.h"

#include "app/g.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/level_rows.h"
#include "data/db/saga_rows.h"
#include "data/db/table_queries.h"
#include "events/endless_level/endless_level_manager.h"
#include "framework/util/list_extensions.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_design.h"
#include "simulation/level/level_data.h"
#include "simulation/level/location_sequence_data.h"

using namespace saga_design;

namespace {

// Any reward other than a saga key is worth 0 keys, so callers can add up rewards without checking
// their type.
int KeysIn(const PlayerCurrency& reward) {
  return reward.type == CurrencyType::SagaKey ? static_cast<int>(reward.count) : 0;
}

// The keys of the sub-levels before level.SubLevel.
int KeysWon(LevelInfoData level) {
  // In this mode a level is worth one key whatever its rewards are. GetTotalChestKeysEarned asks
  // only about levels with a win, so unplayed ones add nothing.
  if (G::gameConfig->abTestConfig.removeKeys) return 1;
  // The saved count may exceed the sub-levels that the level has now; the cap keeps the loop from
  // asking for rewards past the last one.
  const int won = std::min<int>(level.SubLevel, Sequence().GetSubLevelAmount(level));
  int keys = 0;
  for (level.SubLevel = 0; level.SubLevel < won; ++level.SubLevel) keys += KeysIn(RewardOf(level));
  return keys;
}

}  // namespace

bool SagaMapService::IsLevelWithChestKey(LevelInfoData levelInfo) const {
  // The search starts at the sub-level given, so an equal answer means that the key lies on this
  // very sub-level. Finding no key compares as unequal.
  return !IsEndlessLevel() && levelInfo.SubLevel >= 0 && NextKeySubLevel(levelInfo) == levelInfo.SubLevel;
}

bool SagaMapService::IsLevelWithAnyUnclaimedChestKey(LevelInfoData levelInfo) const {
  if (Saved().Levels.empty()) return false;
  // The caller's SubLevel is ignored: the search starts from the saved progress, so keys already
  // won are passed over.
  LevelInfoData level = AtCurrentSubLevel(levelInfo.Location, levelInfo.Level);
  while (const auto keySubLevel = NextKeySubLevel(level)) {
    if (Sequence().GetSubLevels(level)->SubLevels[*keySubLevel]) return true;
    // Steps past the key just found; without this the same sub-level would be found again and the
    // loop would not end.
    level.SubLevel = *keySubLevel + 1;
  }
  return false;
}

int SagaMapService::GetTotalChestKeysEarned() const {
  int keys = 0;
  for (int location = 0; location < Sequence().GetLocationMax(); ++location) {
    for (int level = 0; level < LevelCount(location); ++level) {
      const LevelInfoData reached = AtCurrentSubLevel(location, level);
      // Levels of a spa are won in order, so the first one without a win ends that spa. Only the
      // inner loop stops, and the next spa is still counted.
      if (reached.SubLevel == 0) break;
      keys += KeysWon(reached);
    }
  }
  return keys;
}

int SagaMapService::GetLocationCumulativeKeys(int location) const {
  int keys = 0;
  for (size_t index = 0; const LevelDB* row = ControlLevelReward(index); ++index) {
    // Relies on the rows being sorted by location. A location of -1, as GetSpaKeyTarget asks for
    // spa 1, stops at the first row and gives 0.
    if (row->location > location) break;
    keys += KeysIn(row->reward);
  }
  return keys;
}

int SagaMapService::GetMapCumulativeKeys(int mapId) const {
  int lastSpaId = 0;
  // Map ids must run from 1 without a gap, as the first missing one ends the count. Map 0 leaves
  // lastSpaId at 0 and so needs no keys.
  for (int id = 1; id <= mapId && Map(id); ++id) lastSpaId = std::max(lastSpaId, Map(id)->endSpaId);
  return GetLocationCumulativeKeys(lastSpaId - 1);
}

std::vector<LevelInfoData> SagaMapService::OpenKeyLevels(int location) const {
  std::vector<LevelInfoData> levels;
  for (int level = 0; level < LevelCount(location); ++level) {
    const LevelInfoData info = AtCurrentSubLevel(location, level);
    // The levels are collected in playing order, which is what lets the finders take the front or
    // the back as the earliest or the furthest.
    if (!IsLevelLocked(info) && IsLevelWithAnyUnclaimedChestKey(info)) levels.push_back(info);
  }
  return levels;
}

std::optional<LevelInfoData> SagaMapService::FindLevelWithChestKey() const {
  return GetByIndex(OpenKeyLevels(Saved().SageLocationClaimedId - 1), 0);
}

std::optional<LevelInfoData> SagaMapService::FindClosestLevelWithChestKey() const {
  return GetLast(OpenKeyLevels(Saved().SageLocationClaimedId - 1));
}

std::optional<LevelInfoData> SagaMapService::FindEarliestLevelWithChestKey() const {
  const int lastClaimed = Saved().SageLocationClaimedId - 1;
  // Gives up at once when the save's claimed spa is not in the sequence, before any earlier spa is
  // searched.
  if (!Sequence().GetLocationLevels(lastClaimed)) return std::nullopt;
  for (int location = 0; location <= lastClaimed; ++location) {
    if (const auto levels = OpenKeyLevels(location); !levels.empty()) return levels.front();
  }
  return std::nullopt;
}

// Hands out the keys of every level before the one won last.
void SagaMapService::MigrateKeyRewards() {
  std::vector<uint8_t>& levels = Saved().Levels;
  // The level won last is itself left out, and the bound on the saved array keeps a longer index
  // from writing past its end.
  const int end = std::min<int>(ConvertToLevelIndex(LastLevelCompleted), std::ssize(levels));
  for (int index = 0; index < end; ++index) {
    const LevelInfoData level = ConvertToLevelInfoData(index);
    if (const auto keySubLevel = NextKeySubLevel({level.Location, level.Level})) {
      // The saved value is a number of wins, so a key on sub-level 1 needs 2. Taking the larger
      // value raises 0 or 1 to 2 but leaves 3 alone.
      levels[index] = std::max<uint8_t>(levels[index], *keySubLevel + 1);
    }
  }
}

// The first four spas were once longer.
int SagaMapService::OldLevelToNewLevel(int level) {
  // Each range is shifted down and capped at its new last level, so the ranges stay joined: 20
  // becomes 14, 36 becomes 15, 60 to 100 become 39, 101 becomes 40 and 176 becomes 80. Nothing
  // goes past 119.
  if (level < 36) return std::min(level, 14);
  if (level < 101) return std::min(level - 21, 39);
  if (level < 176) return std::min(level - 61, 79);
  return std::min(level - 96, 119);
}

int SagaMapService::GetSagaMapChestTarget(int chestId) const {
  const auto chest = G::dbService->GetSagaChestRewardDBFrom(chestId);
  return chest ? chest->target : 0;
}

// Only the chests of the table were ever claimed, however many the save tells of.
int SagaMapService::GetCurrentChestKeyAmount() const {
  int keys = GetTotalChestKeysEarned();
  const auto chests = static_cast<int32_t>(std::ssize(G::dbService->GetSagaChestRewardDBs()));
  const int32_t claimed = std::min(Saved().SagaChestClaimedId, chests);
  // Each target is the price of that chest alone, not a running total: 12 keys earned with two
  // chests of 5 claimed leave 2.
  for (int chestId = 1; chestId <= claimed; ++chestId) keys -= GetSagaMapChestTarget(chestId);
  return keys;
}

bool SagaMapService::HasKeysForChest(int chestId) const {
  const auto chest = G::dbService->GetSagaChestRewardDBFrom(chestId);
  return chest && GetCurrentChestKeyAmount() >= chest->target;
}

// False past the last chest row, where true would keep an empty chest waiting on the map and hold up every spa claim.
bool SagaMapService::IsCurrentChestClaimable() const { return HasKeysForChest(Saved().SagaChestClaimedId + 1); }

std::vector<PlayerCurrencyContainer> SagaMapService::GetSagaMapChestRewards(int chestId) const {
  auto rewards = ListOf(G::dbService->GetSagaChestRewardDBFrom(chestId), &SagaChestRewardDB::rewards);
  for (PlayerCurrencyContainer& container : rewards) {
    for (PlayerCurrency& item : container.Items) {
      // The id is cleared in the local list that is handed back, after it was taken from the
      // chest's row.
      if (item.type == CurrencyType::Gems) item.id = 0;
    }
  }
  return rewards;
}

std::vector<PlayerCurrencyContainer> SagaMapService::GetMapSpaLocationRewards(int spaId) const {
  return ListOf(G::dbService->GetSagaSpaLocationRewardDBFrom(spaId), &SagaSpaLocationRewardDB::rewards);
}

// True for the last claimed spa alone; spas claimed before it answer false.
bool SagaMapService::IsSpaLocationCurrent(int spaId) const { return Saved().SageLocationClaimedId == spaId; }

// One number stands for all the boxes claimed, so they must be claimed in id order: a saved 4
// means that 1 to 4 are claimed.
bool SagaMapService::IsBoxClaimed(int id) const { return Saved().SagaBoxClaimedId >= id; }

bool SagaMapService::IsLevelWithUnclaimedBox(LevelInfoData levelInfo) const {
  // The boxes are looked up by level number from 1 across the whole saga, while the index counts
  // from 0.
  const auto box = G::dbService->GetSagaLevelBoxFrom(ConvertToLevelIndex(levelInfo) + 1);
  return box && !IsBoxClaimed(box->id);
}

std::optional<LevelInfoData> SagaMapService::IsLastCompletedLevelWithBox() const {
  // The win has to be checked because loading sets LastLevelCompleted to the level to play next,
  // which may not have been won yet.
  if (IsLevelCompleted(LastLevelCompleted) && IsLevelWithUnclaimedBox(LastLevelCompleted)) return LastLevelCompleted;
  return std::nullopt;
}

std::optional<PlayerCurrency> SagaMapService::GetSubLevelRewards(LevelInfoData levelInfo) const {
  // An endless level takes its row from the event and ignores the position. In the saga, a
  // position without a level falls back to an empty design, so that a missing row ends as no
  // reward.
  const auto row = IsEndlessLevel()
                       ? G::EndlessLevelManager->GetLevelData()
                       : Sequence().GetLevelData(levelInfo).value_or(LocationSequenceData::LevelDesign{}).levelDB;
  if (row) return row->reward;
  return std::nullopt;
}
