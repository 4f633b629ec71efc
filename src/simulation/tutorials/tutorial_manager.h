// Steps through the simple tutorials.
#pragma once

#include "engine/core/task.h"

class TutorialManager {
 public:
  bool running = false;
};
