// Opens the daily calendar's two windows, and lets only the entry that is due be claimed.
#pragma once

#include "engine/core/task.h"

class DailyCalendarHandler {
 public:
  // Whether the day's calendar may open by itself.
  bool CanShowInitial() const;
  Task<> OpenShortDailyCalendar();
  Task<> OpenFullDailyCalendar();
  // False, and nothing happens, unless that entry is claimable now.
  bool TryClaimEntry(int id, const std::function<void()>& afterClaim);
};
