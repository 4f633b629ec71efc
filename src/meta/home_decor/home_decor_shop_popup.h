// The shop of decorations for the home.
#pragma once

#include "ui/hub/ui_popup.h"

class HomeDecorShopPopup : public UIPopup {
 public:
  void OnPurchaseHandled() { NOT_BUILT(); }
};
