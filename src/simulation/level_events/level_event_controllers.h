// Finds the controller of each level event.
#pragma once

#include "engine/core/task.h"

class LevelEventControllers {};
