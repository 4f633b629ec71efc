// The boosters that the player owns and has selected.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"
#include "ui/prelevel/boost.h"

class BoosterService {
 public:
  void TrySetFirstPlayBoosters(LevelInfoData levelInfo) { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void Reset() { NOT_BUILT(); }
  bool IsBoosterActive(Boost boost) const {
    NOT_BUILT();
    return {};
  }
  float GetBoosterEffectMultiplier(Boost boost) const {
    NOT_BUILT();
    return {};
  }
  void ClearActiveBoosters() { NOT_BUILT(); }
};
