// Builds and finds the stations of a level.
#pragma once

#include "engine/core/task.h"

class StationFactory {};
