// The spa rush event.
#pragma once

#include "engine/core/task.h"

class LOSpaRushManager {
 public:
  bool IsLiveOpsAvailable() const;
  void DoInitialize() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void AddSpaRushPoints(int points) { NOT_BUILT(); }
};
