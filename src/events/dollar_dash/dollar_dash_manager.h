// The dollar dash event.
#pragma once

#include "engine/core/task.h"

class DollarDashManager {
 public:
  Task<> OnFinishDownloadBundle();
  bool IsLiveOpsAvailable() const;
  void DebugSetCurrentEventEnd(int64_t endTime);
};
