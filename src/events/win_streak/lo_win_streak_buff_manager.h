// The win streak whose milestones are buffs.
#pragma once

#include "engine/core/task.h"

class LOWinStreakBuffManager {
 public:
  bool IsLiveOpsAvailable() const;
  void DoInitialize() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  int milestoneIndexWhenEnterLevel = 0;
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
