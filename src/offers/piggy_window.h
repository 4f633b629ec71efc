// The piggy bank, with the gems it holds and the price of breaking it.
#pragma once

#include "ui/hub/ui_popup.h"

class PiggyWindow : public UIPopup {
 public:
  void OnIapInitialized(bool isSuccess) { NOT_BUILT(); }
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
