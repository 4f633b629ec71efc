// The developer overlay.
#pragma once

#include <string>
#include <vector>
#include "engine/core/task.h"

class DebugHandler {
 public:
  std::vector<std::string> missingSprites;
  void OnGUI() { NOT_BUILT(); }
};
