// Which map the lobby stands over.
#pragma once

#include "engine/core/fields.h"

ENUM(LobbyState, Normal, TimeLimitedSpa);
