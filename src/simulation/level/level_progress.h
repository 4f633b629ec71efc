// The running totals of a level.
#pragma once

#include "engine/core/task.h"

class LevelProgress {};
