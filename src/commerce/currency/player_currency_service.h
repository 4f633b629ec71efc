// The ledger of the player's currencies.
#pragma once

#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "engine/core/task.h"

class PlayerCurrencyService {
 public:
  bool TryDeposit(PlayerCurrency currency, CurrencyOperationContext context) {
    NOT_BUILT();
    return {};
  }
};
