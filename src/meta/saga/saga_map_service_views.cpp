// What the pins, the world map's cards and the pre-level stars show.
#include "meta/saga/saga_map_service.h"

#include "app/g.h"
#include "commerce/currency/currency_type.h"
#include "data/db/saga_rows.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_design.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "meta/saga/saga_view_data.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_difficulty.h"

using namespace saga_design;

namespace {

// The numbers count from 1.
LevelDisplayType PinState(bool hidden, int levelNumber, int currentNumber) {
  // Hidden is tested first, so it wins even over the current level. With 5 as the current number,
  // pin 4 is Active, 5 Current and 6 Inactive.
  if (hidden) return LevelDisplayType::Hidden;
  if (levelNumber == currentNumber) return LevelDisplayType::Current;
  return levelNumber < currentNumber ? LevelDisplayType::Active : LevelDisplayType::Inactive;
}

StarRewardType StarReward(LevelInfoData subLevel) {
  switch (RewardOf(subLevel).type) {
    case CurrencyType::None: return StarRewardType::None;
    case CurrencyType::SagaKey: return StarRewardType::Key;
    default: return StarRewardType::Reward;
  }
}

// Both numbers are sub-level indices from 0. With current at 1, star 0 is Active, star 1 Current
// and star 2 InActive.
StarState StateOfStar(int subLevel, int current) {
  if (subLevel == current) return StarState::Current;
  return subLevel < current ? StarState::Active : StarState::InActive;
}

}  // namespace

SagaMapChestViewData SagaMapService::GetSagaMapChestVisuals(int chestId, int requiredSpaId) const {
  SagaMapChestViewData view{.CurrentKey = GetCurrentChestKeyAmount(), .MaxKey = GetSagaMapChestTarget(chestId)};
  // While ShouldClaimKey is set, one counted key is held back, and the claimable test below reads
  // the lowered figure too: a chest with 3 of 3 keys shows 2 of 3 and stays Active. The test for
  // more than zero keeps an empty count from turning to -1.
  if (ShouldClaimKey && view.CurrentKey > 0) --view.CurrentKey;

  // A claimed chest is settled first. The others stay Hidden until both the chest before them and
  // the spa they require are claimed, however many keys there are.
  if (IsChestClaimed(chestId)) {
    view.DisplayType = ChestDisplayType::Claimed;
  } else if (!IsChestClaimed(chestId - 1) || !IsSpaLocationClaimed(requiredSpaId)) {
    view.DisplayType = ChestDisplayType::Hidden;
  } else {
    const bool claimable = view.CurrentKey >= view.MaxKey && HasKeysForChest(chestId);
    view.DisplayType = claimable ? ChestDisplayType::Claimable : ChestDisplayType::Active;
  }
  return view;
}

SagaMapSpaViewData SagaMapService::GetSagaSpaVisuals(int spaId) const {
  // Spa ids count from 1 and locations from 0. For an id whose location has no levels,
  // RequiredLevel is 0 and Locations isn't indexed.
  const bool exists = Sequence().GetLocationLevels(spaId - 1) != nullptr;
  SagaMapSpaViewData view{.TotalKeys = GetTotalChestKeysEarned(),
                          .TargetKeys = GetSpaKeyTarget(spaId),
                          .IsCurrent = IsSpaLocationCurrent(spaId),
                          .currentLevelProgress = ConvertToLevelIndex(GetMaxCompletedLevel()),
                          .RequiredLevel = exists ? Sequence().Locations[spaId - 1]->startingLevelIndex : 0};
  // A claimed spa stays Hidden while upgrades are locked. An unclaimed one goes by keys alone: 7
  // of 8 is Locked, 8 of 8 Claimable.
  if (IsSpaLocationClaimed(spaId)) {
    view.DisplayType = IsUpgradesUnlocked() ? SpaDisplayType::Unlocked : SpaDisplayType::Hidden;
  } else {
    view.DisplayType = view.TotalKeys < view.TargetKeys ? SpaDisplayType::Locked : SpaDisplayType::Claimable;
  }
  return view;
}

SagaMapLevelViewData SagaMapService::GetSagaMapLevelVisuals(int location, int level) const {
  // The arguments count from 1 and LevelInfoData from 0, so location 1, level 3 is looked up as 0,
  // 2. The level index is then raised by 1 to compare with numbers from 1.
  const LevelInfoData info = AtCurrentSubLevel(location - 1, level - 1);
  const int number = ConvertToLevelIndex(info) + 1;
  return {.LevelInfo = info,
          .VisualLevel = number,
          .HaveKey = IsLevelWithAnyUnclaimedChestKey(info),
          .DisplayType = PinState(IsLevelLocked(info), number, GetMaxTotalUnlockedLevel()),
          .Stars = info.SubLevel - 1,
          .HasBox = IsLevelWithUnclaimedBox(info)};
}

SagaMapLevelViewData SagaMapService::GetTLSSagaMapLevelVisuals(int level) const {
  const int current = G::userData->timeLimitedSpaData.currentLevel;
  // Levels up to the next milestone show, later ones are hidden. With current 4 and the milestone
  // at 10, pin 10 is Inactive and pin 11 Hidden.
  const bool pastMilestone = level > G::timeLimitedSpaManager->GetNextMilestoneLevel(current);
  return {.LevelInfo = {0, level - 1},
          .VisualLevel = level,
          .DisplayType = PinState(pastMilestone, level, current),
          .Stars = 1};
}

PreLevelStarPanelViewData SagaMapService::GetPreLevelStarPanelView(LevelInfoData levelInfo) const {
  // A level without sub-levels gives an empty panel.
  if (!Sequence().GetSubLevels(levelInfo)) return {};
  PreLevelStarPanelViewData view{.SubLevel = levelInfo.SubLevel};
  for (int index = 0; index < GetSubLevelAmount(levelInfo); ++index) {
    const LevelInfoData subLevel{levelInfo.Location, levelInfo.Level, index};
    view.Stars.push_back({StateOfStar(index, levelInfo.SubLevel), StarReward(subLevel),
                          G::levelDataService->GetLevelDifficulty(subLevel).value_or(LevelDifficulty{})});
  }
  return view;
}

std::vector<SagaMapWorldEntryViewData> SagaMapService::GetMapsViewDataEntries() const {
  const int unlockedId = Saved().SageUnlockedMapId;
  std::vector<SagaMapWorldEntryViewData> entries;
  for (const SagaMapDB& map : Maps()) {
    if (!map.available) continue;
    SagaMapWorldEntryViewData entry{.MapId = map.map, .DisplayType = WorldDisplayType::Locked};
    // This test also takes in the maps already unlocked; the next one then overrides their type
    // but keeps their key counts. With 2 as the unlocked id, maps 1 and 2 are Unlocked, 3 is Next
    // and 4 stays Locked.
    if (map.map <= unlockedId + 1) {
      entry.DisplayType = WorldDisplayType::Next;
      entry.CurrentKeys = GetTotalChestKeysEarned();
      entry.MaxKeys = GetMapCumulativeKeys(unlockedId);
    }
    if (map.map <= unlockedId) {
      entry.DisplayType = WorldDisplayType::Unlocked;
      entry.CurrentSubLevels = GetMapTotalCompletedSubLevels(map.map);
      entry.MaxSubLevels = GetMapTotalSubLevels(map.map);
      entry.CurrentLevels = GetMapTotalCompletedLevels(map.map);
      entry.MaxLevels = GetMapTotalLevels(map.map);
    }
    entries.push_back(entry);
  }
  // Closes the list even when no map is available, so the result is never empty.
  entries.push_back({.DisplayType = WorldDisplayType::ComingSoon});
  return entries;
}

std::optional<SagaMapLocationVisual> SagaMapService::GetCurrentMapLocationVisual() const {
  if (const auto map = Map(sagaMapId)) return SagaMapLocationVisual{map->visualStartIndex, map->visualEndIndex};
  return std::nullopt;
}

Ref<SagaMapSpaView> SagaMapService::GetSpaButton(int spaId) const {
  if (!G::sagaMapWindow || !G::sagaMapWindow->mapScroller) return nullptr;
  // Stays null when no page in the scroller holds the spa. The walk runs on after a match, so the
  // last pin with this id is returned.
  Ref<SagaMapSpaView> found;
  for (const Ref<SagaMapLocationView>& page : G::sagaMapWindow->mapScroller->views) {
    if (!page) continue;
    for (const Ref<SagaMapSpaView>& pin : page->sagaMapSpaViews) {
      if (pin && pin->spaId == spaId) found = pin;
    }
  }
  return found;
}
