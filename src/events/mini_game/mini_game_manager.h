// The mini game event.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/core/task.h"

class MiniGameManager {
 public:
  bool IsDownloading() const;
  bool minigameCompletedFlow = false;
  std::vector<PlayerCurrency> currentStageRewards;  // Of the stage being played.  // A mini game ended, and its rewards
                                                    // still have to fly in the lobby.
  bool CanShowMiniGame(int levelIndex, bool ignoreProgression, bool ignoreDownloading) const {
    NOT_BUILT();
    return {};
  }
};
