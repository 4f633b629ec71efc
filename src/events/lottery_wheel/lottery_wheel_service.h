// The spins and rewards of the lottery wheel.
#pragma once

#include "engine/core/task.h"

class LotteryWheelService {
 public:
  bool IsLotteryWheelUnlocked() const {
    NOT_BUILT();
    return {};
  }
  bool HaveFreeSpin() const {
    NOT_BUILT();
    return {};
  }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
