// Offers several premium managers in one bundle.
#pragma once

#include "ui/hub/ui_popup.h"

class SpecialOfferManagerBundlePopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
