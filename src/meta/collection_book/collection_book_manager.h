// The customers, managers and VIPs that the player has met.
#pragma once

#include "data/db/collection_book_rows.h"
#include "engine/core/task.h"

struct ManagerGeneralInfo {
  bool isNew = false;
};

class CollectionBookManager {
 public:
  void ResetSessionVIPInviteNotif();
  void DoInitialize() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  std::shared_ptr<ManagerGeneralInfo> GetManagerGeneralInfo(int managerId) const {
    NOT_BUILT();
    return {};
  }
  std::shared_ptr<ManagerGeneralInfo> GetManagerTLSGeneralInfo(int managerId) const {
    NOT_BUILT();
    return {};
  }
  void UpdateVIPUnlockProgress(VIPUnlockType type, int64_t amount, bool saveProgress) { NOT_BUILT(); }
};
