// One row of the shop.
#pragma once

#include "commerce/currency/player_currency.h"
#include "commerce/shop/commerce_target.h"
#include "engine/core/object.h"

class Component;

struct PriceViewData {
  std::string Price;  // The store's text, or "-".
  int32_t SagaMapId = 1;
  bool IsLoading = false;
  PlayerCurrency Currency;  // Empty for what is sold for money.
};

struct ShopButtonData {
  std::string Title;
  CommerceTarget ProductId;
  PlayerCurrency Currency;  // The first thing that it gives.
  PriceViewData PriceData;
  Ref<Component> shopButton;  // Set by the row's button when it is pressed.
  ProductType productType{};
  std::string skuId;
};
