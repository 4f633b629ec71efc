// How hard a level is meant to be.
#pragma once

#include "engine/core/fields.h"

ENUM(LevelDifficulty, Easy, Regular, Hard, SuperHard);
