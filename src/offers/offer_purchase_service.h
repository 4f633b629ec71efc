// Buys offers.
#pragma once

#include "engine/core/task.h"

class OfferPurchaseService {
 public:
  void IncreaseOfferPurchaseAmount(int offerId, const std::string& productId) { NOT_BUILT(); }
  void IncreaseBasicOfferPurchaseAmount(const std::string& productId) { NOT_BUILT(); }
};
