// Offers to continue a level that was nearly won.
#pragma once

#include "engine/core/task.h"

class NearMissHandler {};
