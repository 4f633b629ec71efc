// Chains of checkouts and their bonus.
#pragma once

#include "engine/core/task.h"

class ComboManager {};
