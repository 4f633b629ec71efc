// Records the outcome of the level being played in the player's history and on the map.
#pragma once

#include "commerce/currency/player_currency.h"

class PlayerProgressService {
 public:
  void OnLevelCompleted(bool levelPassed, const std::vector<PlayerCurrency>& rewards = {});
  void OnTLSLevelCompleted(bool levelPassed);
  void OnLevelEnded(int starsToShow, bool levelPassed);
};
