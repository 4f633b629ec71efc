// The list of special events.
#pragma once

#include "app/signals/f.h"

class SpecialEventService {
 public:
  Task<> RefreshSpecialEvents() {
    NOT_BUILT();
    F::SpecialEventsRefreshed();
    return {};
  }
  void DoTick(float dtSec) { NOT_BUILT(); }
  void TryRefreshSpecialEvents() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
