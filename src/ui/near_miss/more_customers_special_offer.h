// Offers more customers for money when a level is about to be lost.
#pragma once

#include "ui/hub/ui_popup.h"

class MoreCustomersSpecialOffer : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& productId) { NOT_BUILT(); }
};
