// What the piggy bank's windows show.
#pragma once

#include "engine/core/task.h"

class PiggyUiHelper {};
