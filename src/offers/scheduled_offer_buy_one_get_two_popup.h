// A scheduled offer that gives two more of what is bought.
#pragma once

#include "ui/hub/ui_popup.h"

class ScheduledOfferBuyOneGetTwoPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
