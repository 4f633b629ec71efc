// Asks for a rating once at each of the configured levels, until the player has given one.
#pragma once

#include "engine/core/task.h"

class RateUsHandler {
 public:
  bool CanShowRateUsPrompt() const;
  Task<> ShowRateUsPrompt();
};
