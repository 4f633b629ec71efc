// The words for a bonus of the level run's older win streak, which its info window and its bar share.
#pragma once

#include <string>

#include "engine/core/fields.h"

ENUM(WinStreakEffectType, None, ExtraPatienceSeconds, ItemStationTimeDecrease, ExtraIncomeMultiplier);

// The copy of the key, with the kind's place filled with the value in whole numbers: "{seconds}" with seconds as they
// are, "{percents}" with a share as a percentage. A kind without a value fills "{}" with 0.
std::string WinStreakEffectText(std::string_view key, WinStreakEffectType type, double value);
