// Customer traits, VIPs and their effects.
#pragma once

#include "engine/core/task.h"
#include "simulation/stations/station_type.h"

class CustomerStatusManager {
 public:
  bool IsToolStation(StationType stationType) const;
  bool IsToolStationUnlocked(StationType stationType) const;
};
