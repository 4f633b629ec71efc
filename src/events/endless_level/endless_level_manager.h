// The endless level event.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"

class EndlessLevelManager {
 public:
  Task<> CheckEndlessLevelEvent();
  void DoInitialized() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  LevelInfoData GetLevelInfoData() const {
    NOT_BUILT();
    return {};
  }
  void IncrementLevelAttempt() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  float GetAdjustedStationSpeed(float seconds) const {
    NOT_BUILT();
    return {};
  }
  int GetAdjustedCashEarned(int price) const {
    NOT_BUILT();
    return {};
  }
};
