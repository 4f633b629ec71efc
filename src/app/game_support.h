// Starts the platform and holds its handlers.
#pragma once

#include "engine/core/task.h"

class GameSupport {};
