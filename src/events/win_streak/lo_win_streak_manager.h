// The win streak event.
#pragma once

#include "engine/core/task.h"

class LOWinStreakManager {
 public:
  // Starts, goes on with or ends the event by the live-event schedule.
  Task<> CheckSchedule() {
    NOT_BUILT();
    return {};
  }
  Task<> OnFinishDownloadBundle();
  bool IsLiveOpsAvailable() const;
  bool IsLiveOpsUnlocked() const {
    NOT_BUILT();
    return false;
  }
  // Zero when no win streak runs.
  TimeSpan GetRemainingTime() const {
    NOT_BUILT();
    return {};
  }
  bool HasDoneFTUE() const;
  void DoInitialize() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void AddWinStreak() { NOT_BUILT(); }
  void LoseWinStreak() { NOT_BUILT(); }
};
