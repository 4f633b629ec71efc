// The special offers on sale.
#pragma once

#include "engine/core/task.h"
#include "offers/config/shop_priority_config.h"

struct SpecialOfferData;

class SpecialOfferService {
 public:
  // The premium managers that the shop offers next: as a bundle, or one alone. False when none is due.
  bool GetNextManagerBundleToOffer(bool isTLS, SpecialOfferData& offer, int& tier, int overrideWorldIndex) const {
    NOT_BUILT();
    return false;
  }
  bool GetNextManagerToOffer(bool isTLS, SpecialOfferData& offer) const {
    NOT_BUILT();
    return false;
  }
  std::string GetPremiumManagerName(int targetManager, bool isTLS) const;
  // Whether an offer of that manager is on sale.
  bool GetAvailableManagerByIndex(int index, bool isTLS, SpecialOfferData& offer, int overrideWorldIndex) const {
    NOT_BUILT();
    return false;
  }
  std::string GetProductIdFromShopPriority(ShopPriorityEnum priority) const {
    NOT_BUILT();
    return {};
  }
};
