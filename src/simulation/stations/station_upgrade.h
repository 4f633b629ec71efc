// The saved upgrade levels of one station type: by task, then by upgrade group and location.
#pragma once

#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

struct GroupData {
  int32_t GroupId = 0;
  int32_t Level = 0;  // 0 before any purchase.
  int32_t LocationId = 0;
  FIELDS(GroupId, Level, LocationId)
};

struct TaskUpgrade {
  StationTaskType Type{};
  std::vector<GroupData> Groups;
  std::vector<GroupData> TLSGroups;  // Those of the time-limited spa.
  FIELDS(Type, Groups, TLSGroups)
};

struct StationUpgrade {
  StationType Type{};
  std::vector<TaskUpgrade> Upgrades;
  bool UpgradeAnim = false;  // The next level intro plays the upgrade animation.
  FIELDS(Type, Upgrades, UpgradeAnim)
};
