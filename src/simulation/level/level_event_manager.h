// Runs a level from its script to its result.
#pragma once

#include "engine/core/task.h"

class LevelEventManager {
 public:
  Task<> StartAsync(CancellationToken token) {
    NOT_BUILT();
    return {};
  }
  Task<> StartTLSAsync(CancellationToken token) {
    NOT_BUILT();
    return {};
  }
};
