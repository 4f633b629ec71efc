// The helpers that can be used during a level.
#pragma once

#include "engine/core/task.h"

class HelperService {};
