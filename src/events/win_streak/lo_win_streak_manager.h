// The win streak event.
#pragma once

#include "engine/core/task.h"

class LOWinStreakManager {};
