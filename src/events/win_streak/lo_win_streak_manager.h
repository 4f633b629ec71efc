// The win streak event.
#pragma once

#include "engine/core/task.h"

class LOWinStreakManager {
 public:
  Task<> OnFinishDownloadBundle();
  bool IsLiveOpsAvailable() const;
  bool HasDoneFTUE() const;
  void DoInitialize() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void AddWinStreak() { NOT_BUILT(); }
  void LoseWinStreak() { NOT_BUILT(); }
};
