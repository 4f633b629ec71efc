// What a reward's icon shows.
#pragma once

#include "commerce/currency/player_currency_container.h"

struct CurrencyDisplayData {
  PlayerCurrency Currency;
  PlayerCurrencyContainer::ContainerType ContainerType{};
  int64_t Count = 0;
};
