// The reward tracks of the spa pass.
#pragma once

#include "engine/core/task.h"

class SpaPassService {};
