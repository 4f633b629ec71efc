// The reward for a player who has been away.
#pragma once

#include "engine/core/task.h"

class ReturningPlayerManager {
 public:
  void CheckReturningPlayerEligibility() { NOT_BUILT(); }
};
