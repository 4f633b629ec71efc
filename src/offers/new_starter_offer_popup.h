// The starter offer shown to a new player.
#pragma once

#include "ui/hub/ui_popup.h"

class NewStarterOfferPopup : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
