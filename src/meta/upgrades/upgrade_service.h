// The upgrade levels of the stations.
#pragma once

#include "engine/core/task.h"

class UpgradeService {
 public:
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
