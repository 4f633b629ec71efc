// The spins and rewards of the lottery wheel.
#pragma once

#include "data/db/event_rows.h"
#include "engine/core/task.h"

class LotteryWheelService {
 public:
  MEMBER_ENUM(SpinType, None, Free, Paid, Ad);

  bool IsLotteryWheelUnlocked() const {
    NOT_BUILT();
    return {};
  }
  bool HaveFreeSpin() const {
    NOT_BUILT();
    return {};
  }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  DateTime GetNextFreeSpinTime() const {
    NOT_BUILT();
    return {};
  }
  LotteryWheelGeneralDB GetLotterySettings() const {
    NOT_BUILT();
    return {};
  }
};
