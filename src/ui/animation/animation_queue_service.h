// Plays interface animations one after another.
#pragma once

#include "engine/core/task.h"

class AnimationQueueService {
 public:
  void DoInitialize() { NOT_BUILT(); }
};
