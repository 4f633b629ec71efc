// The furniture shop.
#pragma once

#include "data/db/home_decor_rows.h"
#include "engine/core/task.h"

class HomeDecorShopManager {
 public:
  void RefreshPurchasableFurnitureNotification() { NOT_BUILT(); }
  void RefreshInventoryReadyFurnitureNotification() { NOT_BUILT(); }
  // The furniture that opens on that level, numbered from 1.
  std::vector<HomeDecorFurnitureDB> GetFurnitureUnlockedOnLevel(int currentLevelIndex) const {
    NOT_BUILT();
    return {};
  }
  std::string GetShopCategoryName(int furnitureIndex) const {
    NOT_BUILT();
    return {};
  }
};
