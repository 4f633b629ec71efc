// Lets the currency displays lag behind the real balances.
#pragma once

#include "engine/core/task.h"

class CurrencyTweens {
 public:
  void DoInitialize() { NOT_BUILT(); }
  void DoTick() { NOT_BUILT(); }
  void ResetAllValues() { NOT_BUILT(); }
};
