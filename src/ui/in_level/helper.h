// What the player can use during a level.
#pragma once

#include "engine/core/fields.h"

ENUM(Helper, RestorePatience, Freeze);
ENUM(HelperResult, Success, NotEnough);
