// Stands between the wheel's rules and its window: opens the window with the prepared layout, pays for the spin that
// a button asks for, starts the animation, re-arms the window for the next spin, counts adverts towards advert spins
// and marks the wheel's first unlock. It keeps nothing of its own.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "events/lottery_wheel/lottery_wheel_window_data.h"

enum class LotteryWheelState : int32_t;
enum class RewardedAdType : int32_t;

class LotteryWheelHandler {
 public:
  Task<> OpenLotteryWheel();
  Task<> SetLotteryWheelWindow();
  // Every slice gets at least a tenth of the wheel; the rest is shared by rarity weight.
  static void SetSliceSizes(std::vector<SliceData>& buffer);

  // True when a free or paid spin was made; an advert spin comes later, once its advert has played.
  bool TrySpinLotteryWheel(LotteryWheelSpinState spinState);
  bool TryPaidSpin(bool tryAgain);
  void OnRewardedAdCompleted(RewardedAdType type);
  void SetLotteryWheelAdButton();

  void OnWheelStateChanged(LotteryWheelState state);
  Task<> SpinLotteryWheelAnimation();

  bool IsLotteryWheelUnlocked() const;
  void CheckFirstTimeLotteryWheelUnlock();
  // The welcome popup is never surfaced by the lobby queue.
  bool TryOpenLotteryWheelWelcome() const { return false; }
  void OpenLotteryWheelWelcome();
};
