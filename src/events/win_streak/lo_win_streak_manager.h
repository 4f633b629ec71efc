// The win streak event.
#pragma once

#include "engine/core/task.h"

class LOWinStreakManager {
 public:
  Task<> OnFinishDownloadBundle();
  bool IsLiveOpsAvailable() const;
  bool HasDoneFTUE() const;
};
