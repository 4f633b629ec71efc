// One product of a shop section, and the row that holds a section's products.
#pragma once

#include "commerce/shop/shop_button_data.h"
#include "engine/scene/component.h"

class CustomButton;
class LoaderImage;
class ShopPriceGroup;
class Text;

class ShopButton : public Component {
 public:
  void SetVisuals(const ShopButtonData& record);
  const ShopButtonData& Data() const { return _data; }
  bool IsDoubleGems() const { return isDoubleGems; }

  std::function<void(ShopButtonData)> TargetAction;

 private:
  void OnCreated() override;
  void OnClick();

  Ref<CustomButton> button;
  Ref<Text> amount;
  OptionalRef<Text> title;
  Ref<LoaderImage> icon;
  Ref<ShopPriceGroup> priceGroup;
  OptionalRef<SceneObject> rootDoubleGems, scratchLine;
  OptionalRef<Text> firstPurchaseText, firstPurchaseValueText, firstPurchaseGemsAmountText;
  FIELDS(button, amount, title, icon, priceGroup, rootDoubleGems, scratchLine, firstPurchaseText,
         firstPurchaseValueText, firstPurchaseGemsAmountText)

  ShopButtonData _data;
  CancellationSource cancellationTokenSource;
  bool isDoubleGems = false;
};

class ShopButtonGroup : public Component {
 public:
  // Button i shows record i; records beyond the buttons are left out, buttons beyond the records hidden.
  void SetVisuals(const std::vector<ShopButtonData>& list, int& shownVisualCount);
  void SetButtonAction(const std::function<void(ShopButtonData)>& action);
  int GetShopButtonCount() const { return static_cast<int>(_shopButtons.size()); }
  const std::vector<Ref<ShopButton>>& Buttons() const { return _shopButtons; }

 protected:
  void OnCreated() override;
  static void OnTryItemPurchase(const ShopButtonData& viewData);

  std::vector<Ref<ShopButton>> _shopButtons;
  FIELDS(_shopButtons)
};

// The chests of the shop: a press shows the chest first, and buys from there.
class ChestButtonGroup : public ShopButtonGroup {
 public:
  void OpenPopup(const ShopButtonData& viewData);

 private:
  void OnCreated() override;
};
