// Covers a shortfall of cash with gems, at the rate of the current map.
#pragma once

#include <functional>

#include "commerce/currency/player_currency.h"
#include "commerce/shop/shop_opening.h"

enum class OpenedFrom : int32_t;

class CurrencyExchangeService {
 public:
  // How much of the currency one gem buys, for a shortfall of that size. None when the table has no rate for it.
  std::optional<int> GetRate(CurrencyType currencyType, int64_t count) const;
  static int64_t GetCountNeeded(int64_t count, int rate) { return (count + rate - 1) / rate; }
  // Opens the shop instead when the player lacks the gems.
  void TryExchange(PlayerCurrency currencyIn, PlayerCurrency currencyOut,
                   std::function<void(PlayerCurrency)> afterExchange, TrackingShopOpenSource shopOpenSource,
                   OpenShopReason shopOpenReason, OpenedFrom openedFrom, int openTarget);
};
