// The thematic offers.
#pragma once

#include "engine/core/task.h"

class ThematicOfferManager {
 public:
  Task<> CheckThematicOfferEvent();
  void DoInitialized() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
