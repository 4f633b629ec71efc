// Offers a premium manager together with a pack of rewards.
#pragma once

#include "ui/hub/ui_popup.h"

class SpecialOfferManagerPackPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
