// Opens the lottery wheel.
#pragma once

#include "engine/core/task.h"

class LotteryWheelHandler {
 public:
  void CheckFirstTimeLotteryWheelUnlock() { NOT_BUILT(); }
  bool TryOpenLotteryWheelWelcome() const {
    NOT_BUILT();
    return false;
  }
  void OpenLotteryWheelWelcome() { NOT_BUILT(); }
};
