// Design rows of the shop and the gem exchange.
#pragma once

#include "commerce/currency/player_currency.h"
#include "commerce/shop/commerce_target.h"

// Pairs what the shop charges with what it gives, and sets exchange rates by map and tier.
struct ShopCommerceDB {
  CommerceTarget target;
  std::string title;
  std::string sku;
  PlayerCurrency price;
  std::vector<PlayerCurrency> product;
  FIELDS(target, title, sku, price, product)
};

struct ShopCommerceDBWrapper {
  std::vector<ShopCommerceDB> contents;
  FIELDS(contents)
};

struct ShopProductDB {
  std::string productId;
  double dollarValue = 0;
  FIELDS(productId, dollarValue)
};

struct CurrencyExchangeDB {
  int32_t map = 0;
  int32_t tier = 0;
  CurrencyType type{};
  int32_t amountFrom = 0;
  // Widen before multiplying by amountFrom: 100000 * 30000 is 3000000000, beyond an int32_t's
  // 2147483647.
  int32_t rate = 0;
  FIELDS(map, tier, type, amountFrom, rate)
};
