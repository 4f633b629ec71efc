// The special offers on sale.
#pragma once

#include "engine/core/task.h"

class SpecialOfferService {
 public:
  std::string GetPremiumManagerName(int targetManager, bool isTLS) const;
};
