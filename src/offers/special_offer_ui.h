// The window of the special offers that the offer handler picked for the player.
#pragma once

#include "ui/hub/ui_popup.h"

class SpecialOfferUi : public UIPopup {
 public:
  void OnIapInitialized() { NOT_BUILT(); }
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
  void OnSpecialOfferUpdated() { NOT_BUILT(); }
};
