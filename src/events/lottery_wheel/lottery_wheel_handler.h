// Opens the lottery wheel.
#pragma once

#include "engine/core/task.h"

class LotteryWheelHandler {};
