// Claims the rewards that the server has granted.
#pragma once

#include "engine/core/task.h"

class CompensationManager {
 public:
  Task<> TryClaimCompensation() {
    NOT_BUILT();
    return {};
  }
};
