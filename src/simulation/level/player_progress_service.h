// The player's overall progress.
#pragma once

#include "engine/core/task.h"

class PlayerProgressService {};
