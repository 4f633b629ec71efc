// Asks for a rating at set levels.
#pragma once

#include "engine/core/task.h"

class RateUsHandler {};
