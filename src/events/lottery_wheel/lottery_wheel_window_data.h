// What the lottery wheel's window is set up with: the slices of the prepared layout, the price of a paid spin, the
// timers and the guaranteed-reward track.
#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "events/lottery_wheel/slice_data.h"

// Which spin button was pressed.
ENUM(LotteryWheelSpinState, Free, Paid, Ad);

struct LotteryWheelGuaranteedData {
  DateTime GuaranteedRewardResetTime;  // Unset while the window only replays a spin.
  int CurrentGuaranteedSpin = 0;
  std::vector<int32_t> SpinTiers;
  std::vector<PlayerCurrencyContainer> GuaranteedRewards;
  int NextGuaranteedRewardIndex = 0;
};

struct LotteryWheelWindowData {
  std::vector<SliceData> Slices;
  int SpinId = 0;  // The save's SpinIndex when this was built.
  int SpinCost = 0;
  DateTime NextFreeSpin;
  LotteryWheelGuaranteedData GuaranteedData;
  int VictoryIndex = 0;
};
