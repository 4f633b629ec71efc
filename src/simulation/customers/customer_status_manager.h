// Customer traits, VIPs and their effects.
#pragma once

#include "engine/core/task.h"
#include "simulation/stations/station_type.h"

class CustomerStatusManager {
 public:
  bool IsToolStation(StationType stationType) const;
  bool IsToolStationUnlocked(StationType stationType) const;
  void Init() { NOT_BUILT(); }
  void Reset() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
};
