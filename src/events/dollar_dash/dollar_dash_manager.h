// The dollar dash event.
#pragma once

#include "engine/core/task.h"

class DollarDashManager {
 public:
  bool IsLiveOpsAvailable() const;
  void DebugSetCurrentEventEnd(int64_t endTime);
};
