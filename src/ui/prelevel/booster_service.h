// The boosters that the player owns and has selected.
#pragma once

#include "engine/core/task.h"

class BoosterService {};
