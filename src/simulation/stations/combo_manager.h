// Chains of checkouts and their bonus.
#pragma once

#include "engine/core/task.h"

class ComboManager {
 public:
  void Init() { NOT_BUILT(); }
  void DoTickCombo(float dtSec) { NOT_BUILT(); }
};
