// Runs a level from its script to its result.
#pragma once

#include "engine/core/task.h"

class LevelEventManager {};
