// Offers to buy away the adverts.
#pragma once

#include "ui/hub/ui_popup.h"

class AdsOfferWindow : public UIPopup {
 public:
  void OnIapInitialized(bool isSuccess, const std::string& failureReason) { NOT_BUILT(); }
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
