// The win streak whose milestones are buffs.
#pragma once

#include "engine/core/task.h"

class LOWinStreakBuffManager {
 public:
  bool IsLiveOpsAvailable() const;
};
