// The dollar dash event.
#pragma once

#include "engine/core/task.h"

class DollarDashManager {};
