/*
 * Puts a price on a shop button. Both components choose between two panels by whether the price
 * data carries a currency: an empty one means the store's text, which gives way to a loading mark
 * until it is known, and otherwise an amount with its icon is shown. The tiered variant adds a
 * free state and locked visuals on top of the same choice.
 */
#include "commerce/shop/shop_price_group.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_button_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(ShopPriceGroup, Component);
REGISTER_CLASS(TieredOfferPriceGroup, Component);

void ShopPriceGroup::SetVisuals(const PriceViewData& priceData) {
  const bool store = priceData.Currency.IsEmpty();
  _pricePanel->SetActive(store);
  _currencyPanel->SetActive(!store);
  if (store) {
    _price->SetText(priceData.Price);
    _price->Owner()->SetActive(!priceData.IsLoading);
    TrySetText(_priceLocked, priceData.Price);
    _priceLoading->SetActive(priceData.IsLoading);
    return;
  }
  _currencyCost->SetText(std::to_string(priceData.Currency.count));
  SetSprite(priceData.Currency.type, priceData.Currency.id, priceData.SagaMapId);
}

// The map id and currency id are both plain ints, and TieredOfferPriceGroup::SetSprite takes them
// in another order, so a swapped call would still compile.
void ShopPriceGroup::SetSprite(CurrencyType type, int currencyId, int mapId) {
  TrySetSprite(_currencyIcon, G::asset->GetCurrencySprite(type, mapId, currencyId, 1, false));
}

void TieredOfferPriceGroup::SetVisuals(const TieredOfferPriceViewData& priceData, bool locked,
                                       const std::string& freeWords) {
  const bool store = priceData.Currency.IsEmpty();
  // Free wins over either price: both panels go off, though the price texts are still filled
  // underneath.
  _pricePanel->SetActive(store && !priceData.Free);
  _currencyPanel->SetActive(!store && !priceData.Free);
  freePanel->SetActive(priceData.Free);
  for (const auto& visual : lockedVisuals) TrySetActive(visual, locked);
  freeText->SetText(freeWords);
  if (store) {
    _price->SetText(priceData.Price);
    _price->Owner()->SetActive(!priceData.IsLoading);
    _priceLoading->SetActive(priceData.IsLoading);
    return;
  }
  _currencyCost->SetText(std::to_string(priceData.Currency.count));
  SetSprite(priceData.MapId, priceData.Currency.type, priceData.Currency.id);
}

void TieredOfferPriceGroup::SetSprite(int mapId, CurrencyType type, int currencyId) {
  TrySetSprite(_currencyIcon, G::asset->GetCurrencySprite(type, mapId, currencyId, 1, false));
}
