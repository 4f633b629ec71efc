// The daily login rewards.
#pragma once

#include "engine/core/task.h"

class DailyCalendarService {
 public:
  void InitialCheck() { NOT_BUILT(); }
};
