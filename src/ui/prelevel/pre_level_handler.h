// Opens the window before a level.
#pragma once

#include "engine/core/task.h"

class PreLevelHandler {
 public:
  void SetLevelRestart() { NOT_BUILT(); }
  bool TryShowAfterLevelAd = false;
};
