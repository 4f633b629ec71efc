// Opens the card collection windows.
#pragma once

#include "engine/core/task.h"

enum class UpdateType : int32_t;

class CardCollectionHandler {
 public:
  void OpenCards() { NOT_BUILT(); }
  void OnCollectionUpdated(UpdateType update, int target) { NOT_BUILT(); }
  // Whether the lobby's card badge has news to show.
  bool GetLobbyBadge() const {
    NOT_BUILT();
    return false;
  }
};
