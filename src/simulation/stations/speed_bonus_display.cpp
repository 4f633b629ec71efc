#include "simulation/stations/speed_bonus_display.h"

#include "engine/core/not_built.h"

void SpeedBonusDisplay::ShowSpeedBonus() const { NOT_BUILT(); }

void SpeedBonusDisplay::HideSpeedBonus() const { NOT_BUILT(); }
