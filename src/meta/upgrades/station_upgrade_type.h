// What a station upgrade improves.
#pragma once

#include "engine/core/fields.h"

ENUM(StationUpgradeType, None, StationAmount, Duration, CleanUptime, Price, Patience, PatienceDrag, StartDuration,
     EndDuration, ItemMaxCount, Hearts, HeartsDrag, AutoActivation);
