// The chained offer.
#pragma once

#include "engine/core/task.h"

// Declares the chain manager's entry points, each with NOT_BUILT() as its whole body.
class ChainedOfferManager {
 public:
  void Init() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
