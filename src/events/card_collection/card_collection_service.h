// The cards that the player has drawn.
#pragma once

#include "engine/core/task.h"

class CardCollectionService {
 public:
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void Reset() { NOT_BUILT(); }
  void TryClaimChest() { NOT_BUILT(); }
  bool ChestClaimInProgress = false;
};
