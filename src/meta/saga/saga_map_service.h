// The order of levels and the progress through them.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"

class SagaMapService {
 public:
  int ConvertToLevelIndex(LevelInfoData levelInfo) const;
  int GetMaxTotalUnlockedLevel() const;
  int64_t GetCurrentMapCash() const;
};
