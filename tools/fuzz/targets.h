// The readers of data that can arrive damaged. Whatever the bytes, each must refuse them or cope.
#pragma once

#include <functional>
#include <string>
#include <vector>

class DrivenGame;

struct FuzzTarget {
  std::string name;
  std::vector<std::string> seeds;  // Sound inputs, taken from the running game.
  std::function<void(std::string_view)> read;
};

// Boots the game, which has to outlive the targets.
std::vector<FuzzTarget> FuzzTargets(DrivenGame& game);
