// What the saga service tells the map's pins, the world map's cards and the pre-level stars to show.
#pragma once

#include "meta/saga/level_info_data.h"
#include "simulation/level/level_difficulty.h"

ENUM(ChestDisplayType, Active, Claimable, Claimed, Hidden);
ENUM(LevelDisplayType, Inactive, Active, Hidden, Current);
ENUM(SpaDisplayType, Locked, Unlocked, Claimable, Hidden);
ENUM(WorldDisplayType, Unlocked, Next, Locked, ComingSoon);
ENUM(StarState, Active, Current, InActive);
ENUM(StarRewardType, None, Key, Reward);
ENUM(MapSelectionResult, None, Same, Switch);

struct SagaMapChestViewData {
  int CurrentKey = 0;
  ChestDisplayType DisplayType{};
  int MaxKey = 0;  // 0 for a chest that does not exist.
};

struct SagaMapLevelViewData {
  LevelInfoData LevelInfo;
  int VisualLevel = 0;
  bool HaveKey = false;
  LevelDisplayType DisplayType{};
  int Stars = 0;  // The index of the last star won; -1 for none.
  bool HasBox = false;
};

struct SagaMapSpaViewData {
  SpaDisplayType DisplayType{};
  int TotalKeys = 0;
  int TargetKeys = 0;
  bool IsCurrent = false;
  int currentLevelProgress = 0;
  int RequiredLevel = 0;
};

struct SagaMapWorldEntryViewData {
  int MapId = 0;
  WorldDisplayType DisplayType{};
  int CurrentSubLevels = 0;
  int MaxSubLevels = 0;
  int CurrentLevels = 0;
  int MaxLevels = 0;
  int CurrentKeys = 0;
  int MaxKeys = 0;
};

// What a world map card counts up to as it unlocks.
struct SagaMapWorldEntryAnimationViewData {
  int SubLevels = 0;
  int TotalSubLevels = 0;
  int Levels = 0;
  int TotalLevels = 0;
  int CurrentKeys = 0;
  int MaxKeys = 0;
};

struct PreLevelStarViewData {
  StarState State{};
  StarRewardType RewardType{};
  ::LevelDifficulty LevelDifficulty{};
};

struct PreLevelStarPanelViewData {
  int SubLevel = 0;
  std::vector<PreLevelStarViewData> Stars;
};

// The location indices that a map shows, both included.
struct SagaMapLocationVisual {
  int Min = 0;
  int Max = 0;
};

// Where the saga map opens: a location, from 0.
struct SagaMapWindowViewData {
  int Location = 0;
};
