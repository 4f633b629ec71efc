// Offers a pack of helpers for gems when the player has none left mid-level. The level waits while it is open.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"
#include "ui/in_level/helper.h"

enum class TrackingShopOpenSource : int32_t;
class CustomButton;
class Image;
class SimpleCurrencyItem;
class Text;

class OutOfHelperWindow : public UIPopup {
 public:
  void SetUp(Helper helperType, PlayerCurrency cost);

  Helper currentHelper = Helper::RestorePatience;
  int HelperPurchaseAmount = 0;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnClose();
  Task<> OnConfirm();
  void OpenShop(TrackingShopOpenSource source, bool offersBefore);

  Ref<Text> titleText, descriptionText, gemsText;
  Ref<Image> helperImage;
  Ref<SimpleCurrencyItem> priceItem;
  Ref<CustomButton> closeButton, purchaseButton, addGemsButton;
  FIELDS(titleText, descriptionText, gemsText, helperImage, priceItem, closeButton, purchaseButton, addGemsButton)
};
