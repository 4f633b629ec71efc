// Opens the daily calendar.
#pragma once

#include "engine/core/task.h"

class DailyCalendarHandler {
 public:
  // Whether the day's calendar may open by itself.
  bool CanShowInitial() const {
    NOT_BUILT();
    return false;
  }
  Task<> OpenShortDailyCalendar() {
    NOT_BUILT();
    return {};
  }
};
