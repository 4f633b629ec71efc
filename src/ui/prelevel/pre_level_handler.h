// Opens the window before a level.
#pragma once

#include "engine/core/task.h"

class PreLevelHandler {};
