// The mini game event.
#pragma once

#include "engine/core/task.h"

class MiniGameManager {
 public:
  bool IsDownloading() const;
  bool CanShowMiniGame(int levelIndex, bool ignoreProgression, bool ignoreDownloading) const {
    NOT_BUILT();
    return {};
  }
};
