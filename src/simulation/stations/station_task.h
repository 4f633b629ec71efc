// One treatment that a customer station offers.
#pragma once

#include "simulation/stations/station_task_type.h"

struct StationTask {
  StationTaskType type{};
  std::string reminderIconStartKey;  // Shown while the seated customer waits for the start.
  std::string reminderIconEndKey;    // Shown when the end assistance is due, and after a delivery.
  FIELDS(type, reminderIconStartKey, reminderIconEndKey)
};
