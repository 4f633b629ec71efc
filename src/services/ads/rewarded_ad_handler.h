// Offers rewarded videos and pays their rewards.
#pragma once

#include "engine/core/task.h"

class RewardedAdHandler {
 public:
  void OnAppResume() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
