// The mini game event.
#pragma once

#include "engine/core/task.h"

class MiniGameManager {
 public:
  bool IsDownloading() const;
};
