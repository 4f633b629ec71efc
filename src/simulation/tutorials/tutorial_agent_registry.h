// Finds the interface elements that tutorials point at.
#pragma once

#include "engine/core/task.h"

class TutorialAgentRegistry {
 public:
  void Reset() { NOT_BUILT(); }
};
