// A scheduled offer that leads on to a larger pack.
#pragma once

#include "ui/hub/ui_popup.h"

class ScheduledOfferUpSellPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
