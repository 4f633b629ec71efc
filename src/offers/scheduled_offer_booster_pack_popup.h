// A scheduled offer of a pack of boosters.
#pragma once

#include "ui/hub/ui_popup.h"

class ScheduledOfferBoosterPackPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
