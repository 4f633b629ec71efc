// Asks the player to confirm buying the premium spa pass.
#pragma once

#include "commerce/shop/shop_button_data.h"
#include "engine/core/date_time.h"
#include "ui/hub/ui_popup.h"

// What the confirmation shows: the pass's end, its price and the product to buy.
struct SpaPassConfirmViewData {
  DateTime ExpireTime;
  PriceViewData PriceData;
  std::string ProductId;
};

class SpaPassConfirmWindow : public UIPopup {
 public:
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
};
