// The mini game event.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

class MiniGameManager {
 public:
  bool IsDownloading() const;
  // The stage's scene and its window, once the scene loader has cloned them. The mini game is switched off.
  void OnMiniGameLoaded(int stageIndex, Ref<SceneObject> stage, Ref<SceneObject> roomView) { NOT_BUILT(); }
  int currentStageIndex = 0;
  bool minigameCompletedFlow = false;
  std::vector<PlayerCurrency> currentStageRewards;  // Of the stage being played.  // A mini game ended, and its rewards
                                                    // still have to fly in the lobby.
  bool CanShowMiniGame(int levelIndex, bool ignoreProgression, bool ignoreDownloading) const {
    NOT_BUILT();
    return {};
  }
};
