/*
 * Finds how much cash a gem buys and carries out the swap. A rate is looked up first, the caller
 * works out the gems from it, and TryExchange then withdraws one currency before depositing the
 * other.
 */
#include "commerce/currency/currency_exchange_service.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/db/shop_rows.h"
#include "data/save/save_batch.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"

std::optional<int> CurrencyExchangeService::GetRate(CurrencyType currencyType, int64_t count) const {
  const CurrencyExchangeDB* best = nullptr;
  for (const CurrencyExchangeDB& row : G::dbService->GetCurrencyExchangeDBs()) {
    // The row with the highest starting amount not above the count wins: with rows from 1, 100 and
    // 1000, a count of 250 takes the one from 100.
    const bool applies = row.map == G::sagaMapService->sagaMapId && row.type == currencyType && row.amountFrom <= count;
    if (applies && (!best || row.amountFrom > best->amountFrom)) best = &row;
  }
  // A rate of zero counts as none, which also matters to GetCountNeeded, as it divides by the
  // rate.
  return best && best->rate > 0 ? std::optional(best->rate) : std::nullopt;
}

void CurrencyExchangeService::TryExchange(PlayerCurrency currencyIn, PlayerCurrency currencyOut,
                                          std::function<void(PlayerCurrency)> afterExchange,
                                          TrackingShopOpenSource shopOpenSource, OpenShopReason shopOpenReason,
                                          OpenedFrom openedFrom, int openTarget) {
  if (currencyIn.count < 1) return;
  // Lives until the function returns, so it spans the withdrawal, the deposit and the callback.
  const SaveBatch batch;
  const auto reason = CurrencyOperationContext::CurrencyExchange(currencyOut.id);
  if (!G::playerCurrencyService->TryWithdraw({reason, currencyIn})) {
    return F::OpenShop(ShopTab::Gems, ShopSource::Gem, shopOpenSource, shopOpenReason, {}, openedFrom, true, openTarget,
                       ShopType::PreShop);
  }
  G::playerCurrencyService->TryDeposit(currencyOut, reason);
  // The callback is told what was paid, not what was bought.
  if (afterExchange) afterExchange(currencyIn);
}
