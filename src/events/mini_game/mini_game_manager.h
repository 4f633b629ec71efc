// The mini game event.
#pragma once

#include "engine/core/task.h"

class MiniGameManager {
 public:
  bool IsDownloading() const;
  bool minigameCompletedFlow = false;  // A mini game ended, and its rewards still have to fly in the lobby.
  bool CanShowMiniGame(int levelIndex, bool ignoreProgression, bool ignoreDownloading) const {
    NOT_BUILT();
    return {};
  }
};
