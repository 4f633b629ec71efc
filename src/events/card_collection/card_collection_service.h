// The cards that the player has drawn.
#pragma once

#include "engine/core/task.h"

class CardCollectionService {
 public:
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void Reset() { NOT_BUILT(); }
  bool TryClaimChest() {
    NOT_BUILT();
    return false;
  }
  bool TryClaimCollection() {
    NOT_BUILT();
    return false;
  }
  bool ChestClaimInProgress = false;
};
