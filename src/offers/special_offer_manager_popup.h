// Offers one premium manager on its own.
#pragma once

#include "ui/hub/ui_popup.h"

class SpecialOfferManagerPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
