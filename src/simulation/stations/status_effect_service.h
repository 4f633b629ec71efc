// Status effects on stations.
#pragma once

#include "engine/core/task.h"

class StatusEffectService {};
