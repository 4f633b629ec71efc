// Where an upgrade window, or the purchase of an upgrade, was opened from.
#pragma once

#include "engine/core/fields.h"

ENUM(OpenedFrom, None, Building, Level, Lottery, Offer, LevelRetry, VIP, Lobby, LevelTLS, EndlessLevel);
