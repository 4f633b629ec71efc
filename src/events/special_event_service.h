// The list of special events.
#pragma once

#include "engine/core/task.h"

class SpecialEventService {
 public:
  Task<> RefreshSpecialEvents() {
    NOT_BUILT();
    return {};
  }
  void DoTick(float dtSec) { NOT_BUILT(); }
  void TryRefreshSpecialEvents() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
