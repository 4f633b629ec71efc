#include "ui/lobby/lobby_queue.h"

#include "engine/core/not_built.h"

Task<> LobbyQueue::RefreshLiveEvents(CancellationToken cancellation) {
  NOT_BUILT();
  return {};
}
