// The developer overlay.
#pragma once

#include <string>
#include <vector>

class DebugHandler {
 public:
  std::vector<std::string> missingSprites;
};
