// Probes a small file on the web every few seconds, and reports whether it answers.
#pragma once

#include "engine/core/task.h"

class NetworkService {
 public:
  void DoInitialize();
  // A probe can be seconds old, so it never stands in the way of a purchase; callers also ask G::internetAvailable.
  bool HasConnection() const { return true; }

 private:
  static constexpr int MinRetryDelaySeconds = 5;
  static constexpr int MaxRetryDelaySeconds = 5;

  static std::string ConnectionUrl();
  Task<> CheckConnectivity();
  Task<> RecheckNowCoroutine();

  bool available = true;
  int delay = MinRetryDelaySeconds;
};
