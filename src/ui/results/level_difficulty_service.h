// Rates how hard a level was.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"

class LevelDifficultyService {
 public:
  void OnLevelEnded(LevelInfoData levelInfo, bool levelPassed) { NOT_BUILT(); }
};
