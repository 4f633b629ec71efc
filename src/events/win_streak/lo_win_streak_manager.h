// The win streak event.
#pragma once

#include "engine/core/task.h"

class LOWinStreakManager {
 public:
  bool IsLiveOpsAvailable() const;
  bool HasDoneFTUE() const;
};
