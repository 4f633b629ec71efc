// The price of a product: the store's text, or an amount of a currency with its icon.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/scene/component.h"

class Image;
class Text;
struct PriceViewData;

class ShopPriceGroup : public Component {
 public:
  void SetVisuals(const PriceViewData& priceData);
  void SetSprite(CurrencyType type, int currencyId, int mapId);

 private:
  Ref<Text> _price;
  OptionalRef<Text> _priceLocked;
  Ref<SceneObject> _priceLoading;
  Ref<Text> _currencyCost;
  Ref<Image> _currencyIcon;
  Ref<SceneObject> _pricePanel, _currencyPanel;
  FIELDS(_price, _priceLocked, _priceLoading, _currencyCost, _currencyIcon, _pricePanel, _currencyPanel)
};

struct TieredOfferPriceViewData {
  std::string Price;
  bool Free = false;
  bool IsLoading = false;
  int32_t MapId = 1;
  PlayerCurrency Currency;
};

// The price of a tier of a tiered or chained offer, which may also be free or locked.
class TieredOfferPriceGroup : public Component {
 public:
  void SetVisuals(const TieredOfferPriceViewData& priceData, bool locked, const std::string& freeWords);
  void SetSprite(int mapId, CurrencyType type, int currencyId);

 private:
  Ref<Text> _price;
  Ref<SceneObject> _priceLoading;
  Ref<Text> _currencyCost;
  Ref<Image> _currencyIcon;
  Ref<SceneObject> _pricePanel, _currencyPanel;
  std::vector<Ref<SceneObject>> lockedVisuals;
  Ref<SceneObject> freePanel;
  Ref<Text> freeText;
  FIELDS(_price, _priceLoading, _currencyCost, _currencyIcon, _pricePanel, _currencyPanel, lockedVisuals, freePanel,
         freeText)
};
