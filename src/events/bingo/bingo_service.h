// The state of the team bingo event.
#pragma once

#include "engine/core/task.h"

class BingoService {
 public:
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void OnTeamJoined() { NOT_BUILT(); }
};
