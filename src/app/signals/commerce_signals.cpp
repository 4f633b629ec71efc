// Signals of currencies, the shop, purchases and upgrades.
#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "meta/home_decor/home_decor_manager.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_service.h"

void F::CurrencyChanged(const CurrencyOperation& operation, const PlayerCurrency& afterOperation,
                        OperationType operationType) {
  G::currencyTweens->OnCurrencyChanged(operation);
  G::energyService->OnCurrencyChanged(operation);
  G::Save(false);
  NOT_BUILT();  // The windows are not told yet.
  G::homeDecorManager->starChanged = true;
}
