// Two marks that the flow around a level leaves for the lobby, and the lobby's way to the energy window.
#pragma once

#include "engine/core/task.h"

class PreLevelHandler {
 public:
  // The player left a level result for the lobby, whose level-end flows then have something to show.
  void SetLevelRestart() { LevelCompletedFlow = true; }
  void SetAfterLevelAd(bool state) { TryShowAfterLevelAd = state; }
  void Reset() { LevelCompletedFlow = TryShowAfterLevelAd = false; }
  Task<> OpenEnergyInfo();

  bool LevelCompletedFlow = false;
  bool TryShowAfterLevelAd = false;
};
