// Spawns the customers of a level.
#pragma once

#include "engine/core/task.h"

class CustomerFactory {
 public:
  void DoStart() { NOT_BUILT(); }
  void DoTick() { NOT_BUILT(); }
};
