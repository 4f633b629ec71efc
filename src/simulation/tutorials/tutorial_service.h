// Chooses and plays tutorials.
#pragma once

#include "engine/core/task.h"

class TutorialService {
 public:
  void Reset() { NOT_BUILT(); }
};
