// Opens the window before a level.
#pragma once

#include "engine/core/task.h"

class PreLevelHandler {
 public:
  // The player left a level result for the lobby, whose level-end flows then have something to show.
  void SetLevelRestart() { LevelCompletedFlow = true; }
  bool LevelCompletedFlow = false;
  bool TryShowAfterLevelAd = false;
};
