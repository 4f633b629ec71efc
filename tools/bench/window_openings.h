// The windows that the game opens at moments that a script cannot bring about quickly, and the calls that the game
// makes to open them at those moments.
#pragma once

#include <functional>
#include <vector>

constexpr int kEarlyLevel = 10, kLateLevel = 780;
// A player who has not yet hired the premium managers, whose offers are on sale.
constexpr int kManagerLevel = 31;

struct DirectOpening {
  int lobbyLevel;  // a locked spa and a map still to come need an early player
  const char* window;
  std::function<void()> open;
  bool inLevel = false;  // opened in that level, as the near-miss flow opens its windows
};

std::vector<DirectOpening> DirectOpenings();
