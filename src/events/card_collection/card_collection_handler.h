// Opens the card collection windows.
#pragma once

#include "engine/core/task.h"

class CardCollectionHandler {
 public:
  void OpenCards() { NOT_BUILT(); }
  // Whether the lobby's card badge has news to show.
  bool GetLobbyBadge() const {
    NOT_BUILT();
    return false;
  }
};
