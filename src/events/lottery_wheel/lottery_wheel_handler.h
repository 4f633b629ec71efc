// Opens the lottery wheel.
#pragma once

#include "engine/core/task.h"

enum class LotteryWheelState : int32_t;
enum class RewardedAdType : int32_t;

class LotteryWheelHandler {
 public:
  void CheckFirstTimeLotteryWheelUnlock() { NOT_BUILT(); }
  bool TryOpenLotteryWheelWelcome() const {
    NOT_BUILT();
    return false;
  }
  void OpenLotteryWheelWelcome() { NOT_BUILT(); }
  Task<> OpenLotteryWheel() {
    NOT_BUILT();
    return {};
  }
  void OnWheelStateChanged(LotteryWheelState state) { NOT_BUILT(); }
  void OnRewardedAdCompleted(RewardedAdType type) { NOT_BUILT(); }
};
