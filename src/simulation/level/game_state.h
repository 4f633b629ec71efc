// Whether the level is running or paused.
#pragma once

#include "engine/core/task.h"

class GameState {};
