// Offers one gem pack to a player who has run out of gems, doubled on a first purchase of a pack that qualifies.
#pragma once

#include "commerce/shop/shop_button_data.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class ShopPriceGroup;
class Text;

class GemsPackSinglePopup : public UIPopup {
 public:
  void Setup(const ShopButtonData& data);
  void OnPurchaseHandled(const std::string& reasonSource);
  bool IsDoubleGems() const { return isDoubleGems; }

 private:
  void OnClickBuy();
  void OnClickClose();

  Ref<SceneObject> rootDoubleGems, rootTextValueBonus;
  Ref<Text> txtTitle, txtDesc, txtRibbon, txtRibbonValue;
  Ref<Text> txtGemsAmount, txtGemsAmountBonus;
  Ref<Image> icon;
  Ref<CustomButton> btnBuy, btnClose;
  Ref<ShopPriceGroup> priceGroup;
  FIELDS(rootDoubleGems, rootTextValueBonus, txtTitle, txtDesc, txtRibbon, txtRibbonValue, txtGemsAmount,
         txtGemsAmountBonus, icon, btnBuy, btnClose, priceGroup)

  ShopButtonData viewData;
  bool isDoubleGems = false;
};
