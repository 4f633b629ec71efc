// What is known of the player's team.
#pragma once

#include "engine/core/task.h"

class TeamDataStore {
 public:
  // The team that the player is in; none until teams are in the game.
  bool HasTeam() const {
    NOT_BUILT();
    return false;
  }
};
