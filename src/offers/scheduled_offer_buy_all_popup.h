// A scheduled offer that sells every pack of a set at once.
#pragma once

#include "ui/hub/ui_popup.h"

class ScheduledOfferBuyAllPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
