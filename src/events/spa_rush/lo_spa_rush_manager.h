// The spa rush event.
#pragma once

#include "engine/core/task.h"

class LOSpaRushManager {
 public:
  // Starts, goes on with or ends the event by the live-event schedule.
  Task<> CheckSchedule() {
    NOT_BUILT();
    return {};
  }
  bool IsLiveOpsAvailable() const;
  // Zero when no spa rush runs.
  TimeSpan GetRemainingTime() const {
    NOT_BUILT();
    return {};
  }
  void DoInitialize() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void AddSpaRushPoints(int points) { NOT_BUILT(); }
};
