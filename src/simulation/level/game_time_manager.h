// The level clock.
#pragma once

#include "engine/core/task.h"

class GameTimeManager {
 public:
  void DoStart() { NOT_BUILT(); }
  void DoTick(float dtSec) { NOT_BUILT(); }
};
