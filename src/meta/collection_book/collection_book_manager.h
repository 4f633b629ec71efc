// The customers, managers and VIPs that the player has met.
#pragma once

#include "engine/core/task.h"

class CollectionBookManager {
 public:
  void ResetSessionVIPInviteNotif();
  void DoInitialize() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
};
