// Offers the premium spa pass with its price, its three bonuses and the pass's time left, and starts the purchase.
#pragma once

#include "commerce/shop/shop_button_data.h"
#include "engine/core/date_time.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class ShopPriceGroup;
class Text;

// What the confirmation shows: the pass's end, its price and the product to buy.
struct SpaPassConfirmViewData {
  DateTime ExpireTime;
  PriceViewData PriceData;
  std::string ProductId;
};

class SpaPassConfirmWindow : public UIPopup {
 public:
  Task<> SetUp(SpaPassConfirmViewData viewData);
  // Closes once the pass's own purchase has gone through.
  void OnPurchaseHandled(const std::string& reasonSource);

  Ref<CustomButton> closeButton;
  Ref<CustomButton> purchaseButton;
  Ref<ShopPriceGroup> priceGroup;
  Ref<Text> timeLeftText;
  Ref<Text> titleText;
  Ref<Text> descText;
  Ref<Text> bonus1Text;
  Ref<Text> bonus2Text;
  Ref<Text> bonus3Text;
  FIELDS(closeButton, purchaseButton, priceGroup, timeLeftText, titleText, descText, bonus1Text, bonus2Text, bonus3Text)

 protected:
  void OnCreated() override;

 private:
  void OnPurchaseButton();
  void OnCloseButton();
  Task<> UpdateTimer(DateTime endTime, CancellationToken token);
  void ResetTimerUpdate();

  std::string productId;
  std::optional<CancellationSource> timerTokenSource;
};
