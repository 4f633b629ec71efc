// Shows a list of rewards.
#pragma once

#include "engine/core/task.h"

class GenericRewardHandler {};
