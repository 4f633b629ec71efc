// A scheduled offer whose steps unlock one after the other as they are bought.
#pragma once

#include "ui/hub/ui_popup.h"

class ScheduledOfferProgressiveSalePopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
