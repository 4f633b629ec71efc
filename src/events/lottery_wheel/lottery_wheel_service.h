// The spins and rewards of the lottery wheel.
#pragma once

#include "engine/core/task.h"

class LotteryWheelService {
 public:
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
