// The special offers on sale.
#pragma once

#include "engine/core/task.h"
#include "offers/config/shop_priority_config.h"

class SpecialOfferService {
 public:
  std::string GetPremiumManagerName(int targetManager, bool isTLS) const;
  std::string GetProductIdFromShopPriority(ShopPriorityEnum priority) const {
    NOT_BUILT();
    return {};
  }
};
