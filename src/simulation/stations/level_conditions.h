// What stations and staff read of the running level: its clock, and the boosts and handicaps that it is played with.
#pragma once

#include <optional>
#include <string>

#include "ui/prelevel/boost.h"

namespace LevelConditions {

enum class SpeedBuff { Items, Treatments };

float Time();
bool IsPaused();
// The booster's multiplier, while it is active.
std::optional<float> BoosterMultiplier(Boost boost);
std::optional<float> PityMultiplier();
// 1 unless the spa is short of upgrades.
float StationDebuff();
// An endless level speeds its stations up as it goes.
float AdjustedDuration(float seconds);
// The share of a duration that the win streak takes off, if it does.
std::optional<float> WinStreakSaving(SpeedBuff buff);
bool HasWinStreakBuffRunOut(SpeedBuff buff);
// Only a player's first few levels are tracked.
void TrackOnboarding(const std::string& step);

}  // namespace LevelConditions
