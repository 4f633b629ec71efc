// The spa rush event.
#pragma once

#include "engine/core/task.h"

class LOSpaRushManager {
 public:
  bool IsLiveOpsAvailable() const;
};
