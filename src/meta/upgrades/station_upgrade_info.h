// The working values of one station task, as its upgrades make them.
#pragma once

#include "simulation/stations/patience_reward.h"
#include "simulation/stations/station_task_type.h"

struct StationUpgradeInfo {
  float AssistanceEndDuration = 0;
  float AssistanceStartDuration = 0;
  float CleanupDuration = 0;
  float Duration = 0;
  int32_t ItemMaxCount = 0;
  int32_t Order = 0;
  int32_t Patience = 0;
  PatienceReward PatienceRewardAssistance;
  PatienceReward PatienceRewardDrag;
  int32_t Price = 0;
  int32_t StationAmount = 0;
  bool AutoActivation = false;
  StationTaskType Task{};

  // The value to start from: all zero, but for the default patience rewards.
  static StationUpgradeInfo Empty();
};
