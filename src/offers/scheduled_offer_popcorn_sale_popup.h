// A scheduled offer of small packs that pop up in turn.
#pragma once

#include "ui/hub/ui_popup.h"

class ScheduledOfferPopcornSalePopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
