// Asks the player to confirm buying a pack of cash before it is paid for.
#pragma once

#include "commerce/shop/shop_button_data.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class ShopPriceGroup;
class Text;

class PurchaseConfirmWindow : public UIPopup {
 public:
  struct ViewData {
    std::function<void()> Callback;
    ::CommerceTarget CommerceTarget;
    PlayerCurrency Currency;
    ::PriceViewData PriceViewData;
  };

  void SetUp(const ViewData& viewData);
  // The purchase went through: the shop shows its coins flying as the popup closes.
  void PurchaseValid() { showParticleOnClose = true; }
  void SetSprite(CurrencyType type, int sagaMapId, int id, int target);

 private:
  void OnCreated() override;
  void OnClose();
  void OnConfirm();

  Ref<CustomButton> _closeButton, _confirmButton;
  Ref<Image> _currencyIcon;
  Ref<Text> _currencyAmount;
  Ref<ShopPriceGroup> _priceGroup;
  Ref<Text> txtTitle;
  FIELDS(_closeButton, _confirmButton, _currencyIcon, _currencyAmount, _priceGroup, txtTitle)

  std::function<void()> _callback;
  bool showParticleOnClose = false;
};
