// Runs the lobby's claims, checks and popups one at a time.
#pragma once

#include "engine/core/task.h"

class LobbyQueue {
 public:
  Task<> RefreshLiveEvents(CancellationToken cancellation);
  bool queueActive = false;
};
