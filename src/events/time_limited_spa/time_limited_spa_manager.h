// The time-limited spa event.
#pragma once

#include "engine/core/task.h"

class TimeLimitedSpaManager {
 public:
  Task<> CheckTimeLimitedSpaEvent();
};
