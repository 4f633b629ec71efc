// Spawns the customers of a level.
#pragma once

#include "engine/core/task.h"

class CustomerFactory {};
