// The order of levels and the progress through them.
#pragma once

#include "data/db/level_rows.h"
#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"

class SagaMapService {
 public:
  int32_t sagaMapId = 1;        // The map shown in the lobby.
  LevelInfoData levelInfoData;  // The level opened last.
  int32_t GetSpaLocationMapId(int32_t location) const;
  int ConvertToLevelIndex(LevelInfoData levelInfo) const;
  int GetMaxTotalUnlockedLevel() const;
  int64_t GetCurrentMapCash() const;
  float lastLocationOpenUpgradeIndex = 0;
  LevelInfoData GetMaxCompletedLevel() const {
    NOT_BUILT();
    return {};
  }
  std::shared_ptr<const LevelDB> GetLevelData(LevelInfoData levelInfo) const {
    NOT_BUILT();
    return {};
  }
  void IncreaseLevelAttempts(LevelInfoData levelInfo) { NOT_BUILT(); }
  void SetLastLevelInfo(LevelInfoData levelInfo) { NOT_BUILT(); }
  void OnPlayerDataLoaded(bool shouldUpdate) { NOT_BUILT(); }
  void SetCurrentMapCash(int64_t amount) { NOT_BUILT(); }
};
