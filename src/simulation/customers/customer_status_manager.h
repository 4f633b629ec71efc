// Customer traits, VIPs and their effects.
#pragma once

#include "engine/core/task.h"

class CustomerStatusManager {};
