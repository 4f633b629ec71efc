// The level clock.
#pragma once

#include "engine/core/task.h"

class GameTimeManager {};
