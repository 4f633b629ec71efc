// One tier of the event spa's offer: two products side by side, each sold once in its tier.
#pragma once

#include "ui/hub/ui_popup.h"

class SpecialOfferTimeLimitedSpaPopup : public UIPopup {
 public:
  int offerTier = 1;
  FIELDS(offerTier)

  void Setup(bool isAfterPurchase) { NOT_BUILT(); }
  void OnPurchaseHandled(const std::string& purchasedProductId) { NOT_BUILT(); }
};
