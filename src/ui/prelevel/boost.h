// The boosters chosen before a level. The numbers are saved and index the booster tables.
#pragma once

#include "engine/core/fields.h"

ENUM(Boost, None, AssistantSpeed, StationSpeed, DoubleCoins, Boost_Count);
