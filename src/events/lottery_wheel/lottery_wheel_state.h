// Where a spin of the lottery wheel stands, from the press of a button to the window being ready again.
#pragma once

#include "engine/core/fields.h"

ENUM(LotteryWheelState, None, Spin, Spinning, RewardFlow, RewardFlowFinishing, WheelDone);
