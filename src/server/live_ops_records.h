// What the live-ops service tells the game.
#pragma once

#include <string>

struct ApiExperiment {
  std::string Value;  // JSON.
};

struct ApiLiveEvent {
  std::string Value;  // JSON.
  std::string ActiveStartTimeSec;
  std::string ActiveEndTimeSec;
};
