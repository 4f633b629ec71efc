// The level being played.
#pragma once

#include "engine/core/task.h"

class LevelDataStorage {};
