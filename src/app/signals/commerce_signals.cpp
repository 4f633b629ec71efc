// Signals of currencies, the shop, purchases and upgrades.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/gems_pack_single_popup.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_window.h"
#include "commerce/store/iap_transaction.h"
#include "meta/collection_book/collection_book_regular_detail_popup.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/upgrades/upgrade_window.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_info_ui.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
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
  if (const auto energyInfo = G::uiRoot->EnergyInfoUI.IfOpen()) energyInfo->CurrencyChanged(operation);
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

// Always the short view first. The lottery wheel and the upgrade window give way to it.
void F::OpenShop(ShopTab shopTab, ShopSource shopSource, TrackingShopOpenSource shopOpenSource,
                 OpenShopReason openShopReason, Action afterShop, std::any parameter, bool offersBefore, int target,
                 ShopType shopType, bool hasRecomended) {
  Detach(G::uiRoot->OpenShopPopup(shopTab, openShopReason, std::move(afterShop), std::move(parameter), offersBefore,
                                  shopSource, shopOpenSource, target, hasRecomended, ShopType::PreShop));
  if (const auto upgrades = G::uiRoot->UpgradeUi.IfOpen()) Detach(upgrades->Hide());
  NOT_BUILT();  // The lottery wheel is not closed yet.
}

void F::CloseShop() {
  if (const auto shop = G::uiRoot->ShopUi.IfOpen()) shop->OnCloseShopSignal();
}

void F::OpenExchange(int64_t count, std::function<void(PlayerCurrency)> afterExchange,
                     TrackingShopOpenSource shopOpenSource, OpenShopReason shopOpenReason, OpenedFrom openedFrom,
                     bool isRecommended, int openTarget) {
  G::uiRoot->OpenExchangePopup(count, isRecommended, std::move(afterExchange), shopOpenSource, shopOpenReason,
                               openedFrom, openTarget);
}

void F::OpenPurchaseConfirmation(const CommerceTarget& commerceTarget, const PlayerCurrency& currency,
                                 const PriceViewData& priceViewData, Action callback) {
  G::uiRoot->OpenPurchaseConfirmation(commerceTarget, currency, priceViewData, std::move(callback));
}

void F::OpenPurchaseSuccess(const std::vector<PlayerCurrency>& rewards, bool canShowNoAdsToken,
                            const std::vector<PlayerCurrency>& extraRewards) {
  G::uiRoot->OpenPurchaseSuccess(rewards, canShowNoAdsToken, extraRewards);
}

void F::FreeDailyGemsClaimed() { G::uiRoot->SetFreeDailyGemsView(); }

void F::InAppsInitialized(bool success, const std::string& failureReason) {
  if (const auto shop = G::uiRoot->ShopUi.IfOpen()) shop->OnIapInitialized();
  NOT_BUILT();  // The offer windows are not told yet.
}

void F::PurchaseHandled(std::string productId, std::string reasonSource) {
  if (const auto popup = G::uiRoot->gemsPackSinglePopup.IfOpen()) popup->OnPurchaseHandled(reasonSource);
  if (const auto detail = G::uiRoot->collectionBookRegularDetailPopup.IfOpen()) detail->OnPurchasePremiumManager();
  NOT_BUILT();  // The offers, the piggy bank, the spa pass and the live events are not told yet.
}
