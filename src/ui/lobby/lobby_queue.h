// Runs the lobby's claims, checks and popups one at a time.
#pragma once

#include "engine/core/task.h"

class LobbyQueue {
 public:
  Task<> RefreshLiveEvents(CancellationToken cancellation);
  bool queueActive = false;
  bool queueFinishedOnce = false;
  bool isSagaMapWindowLoaded = false;
  void OnAppResume() { NOT_BUILT(); }
  void CheckDownloadAdditionBundlesFlow() { NOT_BUILT(); }
  void StopQueue() { NOT_BUILT(); }
  Task<> ShowLobby(CancellationToken token) {
    NOT_BUILT();
    return {};
  }
  Task<> ShowTLSLobby(CancellationToken token) {
    NOT_BUILT();
    return {};
  }
  Task<> DequeueItem() {
    NOT_BUILT();
    return {};
  }
  bool spawnCoinParticle = false;
  bool spawnGemParticle = false;
  int64_t cachedGemAmount = 0;
  bool tlsAnimateCompletedLevelView = false;
};
