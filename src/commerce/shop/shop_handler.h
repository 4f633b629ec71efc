// What follows a tap on a shop button: the connection check, the confirmation, and the success window or the alert.
#pragma once

#include "commerce/shop/shop_button_data.h"

class ShopHandler {
 public:
  void TryPurchaseShopItem(const ShopButtonData& viewData);
  void OnItemPurchased(CommerceTarget target, const std::vector<PlayerCurrency>& items);
  static bool IsPurchaseSuccessNeeded(ProductType type) {
    return type != ProductType::Coins && type != ProductType::Chest;
  }
  // Over the button last tapped; false when the shop is not open.
  bool ShowNotEnoughGemsAlert();

  bool hideSeeMorePopup = false;

 private:
  Ref<Component> currentShopItemView;
};
