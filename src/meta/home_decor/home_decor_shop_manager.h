// The furniture shop.
#pragma once

#include "engine/core/task.h"

class HomeDecorShopManager {
 public:
  void RefreshPurchasableFurnitureNotification() { NOT_BUILT(); }
  void RefreshInventoryReadyFurnitureNotification() { NOT_BUILT(); }
  std::string GetShopCategoryName(int furnitureIndex) const {
    NOT_BUILT();
    return {};
  }
};
