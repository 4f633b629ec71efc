// A small header with the player's cash and gems, whose gem button opens the shop.
#pragma once

#include "commerce/shop/shop_opening.h"
#include "engine/scene/component.h"
#include "ui/widgets/reactive_value.h"

class CurrencyVisualSetter;
class CustomButton;
class Text;

class SimpleCurrencyHUDView : public Component {
 public:
  void OnShopClicked(ShopTab tab);
  void RenderCoins();
  void RenderGems();

  OptionalRef<Text> gemsText, coinsText;
  OptionalRef<CustomButton> gemsButton;
  OptionalRef<CurrencyVisualSetter> coinsVisual;
  OpenShopReason openShopReason = OpenShopReason::None;
  bool ignoreFirst = true;
  FIELDS(gemsText, coinsText, gemsButton, coinsVisual, openShopReason, ignoreFirst)

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  // One pair, however often the header is shown again.
  ReactiveValue<int64_t>::Unsubscriber coinsWatch, gemsWatch;
};
