// A scheduled offer that is sold for a short while only.
#pragma once

#include "ui/hub/ui_popup.h"

class ScheduledOfferFlashSalePopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
