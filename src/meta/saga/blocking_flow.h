// Keeps a flow that blocks input from leaving the lobby dead when it fails.
#pragma once

#include "app/signals/f.h"

inline Task<> UnblockOnFailure(Task<> flow) {
  try {
    co_await flow;
  } catch (...) {
    F::BlockInput(false);
    throw;
  }
}
