// Navigation on the saga map, and its claims.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"

class SagaMapHandler {
 public:
  void DoInitialize() { NOT_BUILT(); }
  bool IsLevelProgressingWinStreakLO(LevelInfoData levelInfo) const {
    NOT_BUILT();
    return {};
  }
};
