// Signals of currencies, the shop, purchases and upgrades.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/store/iap_transaction.h"
#include "meta/home_decor/home_decor_manager.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_service.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/level_finished_window_factory.h"

void F::CurrencyChanged(const CurrencyOperation& operation, const PlayerCurrency& afterOperation,
                        OperationType operationType) {
  G::currencyTweens->OnCurrencyChanged(operation);
  G::energyService->OnCurrencyChanged(operation);
  G::Save(false);
  if (const auto result = G::levelFinishedWindowFactory->window) result->OnCurrencyChanged(operation);
  G::lobbyUI->OnCurrencyChanged(operation, operationType);
  NOT_BUILT();  // The other windows are not told yet.
  G::homeDecorManager->starChanged = true;
}

void F::ItemPurchased(const CommerceTarget& commerceTarget, const std::vector<PlayerCurrency>& playerCurrencies) {
  G::shopHandler->OnItemPurchased(commerceTarget, playerCurrencies);
}

void F::PurchaseExecutedSuccess(const std::string& productId, const IAPTransaction& transaction) {
  G::shopData->OnPurchaseExecutedSuccess(productId, transaction);
}

void F::PurchaseExecutedStoreFailure(const std::string& productId, const std::string& reason) {
  G::shopData->OnPurchaseExecutedStoreFailure(productId, reason);
}

void F::PurchaseExecutedSaveValidationFailure(const std::string& productId) {
  G::shopData->OnPurchaseExecutedSaveValidationFailure(productId);
}

void F::PurchaseExecutedConsumingError(const std::string& productId) {
  G::shopData->OnPurchaseExecutedConsumingError(productId);
}
