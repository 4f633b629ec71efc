// The dollar dash event.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/core/task.h"
#include "simulation/level/level_reward.h"

class DollarDashManager {
 public:
  // Starts, goes on with or ends the event by the live-event schedule.
  Task<> CheckSchedule() {
    NOT_BUILT();
    return {};
  }
  Task<> OnFinishDownloadBundle();
  bool IsLiveOpsAvailable() const;
  // Milliseconds until the event ends, or starts; 0 without one.
  int64_t GetTimeRemaining() const {
    NOT_BUILT();
    return 0;
  }
  bool isEventAvailable = false;
  int32_t currentDollarDashTier = 0;
  bool IsFeatureUnlocked() const {
    NOT_BUILT();
    return false;
  }
  void DebugSetCurrentEventEnd(int64_t endTime);
  void DoInitialize() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void OnLevelEnd(const std::vector<LevelReward>& rewards) { NOT_BUILT(); }
  void OnDoubleLevelReward(PlayerCurrency currency) { NOT_BUILT(); }
};
