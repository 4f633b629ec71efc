// The tiers of one tiered offer, bought one after another.
#pragma once

#include "ui/hub/ui_popup.h"

class TieredOfferWindow : public UIPopup {
 public:
  void OnTierPurchased(int64_t offerId, int tierId) { NOT_BUILT(); }
};
