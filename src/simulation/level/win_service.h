// Objectives and constraints.
#pragma once

#include "engine/core/task.h"

class WinService {};
