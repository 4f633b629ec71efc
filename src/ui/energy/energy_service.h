// Lives and their timed refill.
#pragma once

#include "engine/core/task.h"

class EnergyService {};
