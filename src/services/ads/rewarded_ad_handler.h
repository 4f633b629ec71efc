// Offers rewarded videos and pays their rewards.
#pragma once

#include "engine/core/task.h"

class RewardedAdHandler {};
