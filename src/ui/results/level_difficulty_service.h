// Rates how hard a level was.
#pragma once

#include "engine/core/task.h"

class LevelDifficultyService {};
