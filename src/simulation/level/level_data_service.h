// The design data of a level.
#pragma once

#include "engine/core/task.h"

class LevelDataService {
 public:
  void Reset() { NOT_BUILT(); }
};
