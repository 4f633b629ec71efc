// One tier of the event spa's offer.
#pragma once

#include "ui/hub/ui_popup.h"

class SpecialOfferTimeLimitedSpaPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& purchasedProductId) { NOT_BUILT(); }
};
