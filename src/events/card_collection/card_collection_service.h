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
  int GetChestItemCount(int chestType) const {
    NOT_BUILT();
    return 0;
  }
  bool ChestClaimInProgress = false;
};
