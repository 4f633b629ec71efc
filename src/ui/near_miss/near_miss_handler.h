// Offers to continue a level that was nearly won.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/win_condition.h"

class NearMissHandler {
 public:
  Task<bool> TryHandleNearMiss(LevelInfoData levelInfo, int levelIndex, WinType winType) {
    NOT_BUILT();
    return {};
  }
  bool isTryingToHandle = false;
};
