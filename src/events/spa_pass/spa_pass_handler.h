// Opens the spa pass.
#pragma once

#include "engine/core/task.h"

class SpaPassHandler {
 public:
  // Has the lobby set the spa pass's special-event badge up again.
  void UpdateBadge() { NOT_BUILT(); }
};
