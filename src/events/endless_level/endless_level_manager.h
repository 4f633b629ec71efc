// The endless level event.
#pragma once

#include "engine/core/task.h"

class EndlessLevelManager {
 public:
  Task<> CheckEndlessLevelEvent();
};
