// The chained offer's tiers, each bought to reach the next.
#pragma once

#include "ui/hub/ui_popup.h"

class ChainedOfferPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
