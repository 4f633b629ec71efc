// The developer tools' handler. The running game reads its few switches, which keep their first values unless a
// developer flips them, and fills its list of sprites that could not be found.
#pragma once

#include <string>
#include <vector>
#include "engine/core/task.h"

class DebugHandler {
 public:
  bool DEBUGShouldShowInterstitial = true;
  bool DEBUGShowGizmoStation = false;
  bool DEBUGAdjustSlotViewPosition = false;
  // Each id once, in the order of its first miss.
  std::vector<std::string> missingSprites;
  void OnGUI() { NOT_BUILT(); }
};
