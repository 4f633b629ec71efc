// The reason for a change of the player's currencies.
#pragma once

#include "engine/core/task.h"

struct CurrencyOperationContext {
  static CurrencyOperationContext UpdateApp() {
    NOT_BUILT();
    return {};
  }
};
