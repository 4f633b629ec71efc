// The reward tracks of the spa pass.
#pragma once

#include "engine/core/task.h"

class SpaPassService {
 public:
  std::string GetSpaPassPremiumProductId() const {
    NOT_BUILT();
    return {};
  }
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
