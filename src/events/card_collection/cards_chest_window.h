// A card chest as the shop sells it: its picture, how many cards it holds, the rarities it favours, and its price.
#pragma once

#include "commerce/shop/shop_button_data.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;
enum class CardRarity : int32_t;

class CardsChestWindow : public UIPopup {
 public:
  Task<> SetUp(ShopButtonData viewData_, std::function<void(ShopButtonData)> action);
  void OnClick();
  void OnClose();
  void SetChestIcon(int chest);
  void SetChestInfoIcons(const std::vector<CardRarity>& cards);

 private:
  void OnCreated() override;

  Ref<CustomButton> closeButton, buyButton;
  Ref<Text> cardCountText, priceText;
  Ref<Image> icon;
  std::vector<Ref<Image>> cardChanceHolders;
  FIELDS(closeButton, buyButton, cardCountText, priceText, icon, cardChanceHolders)

  std::function<void(ShopButtonData)> TargetAction;
  ShopButtonData viewData;
};
