// Lives and their timed refill.
#pragma once

#include "engine/core/task.h"

class EnergyService {
 public:
  void DoTick() { NOT_BUILT(); }
  void Reset() { NOT_BUILT(); }
};
