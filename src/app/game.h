// One run of the game: making it boots the game, and destroying it quits.
#pragma once

#include "platform/platform.h"

class Game {
 public:
  using Options = Platform::Options;

  explicit Game(const Options& options);
  Game(const Game&) = delete;
  ~Game();
};
