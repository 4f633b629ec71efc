// Signals of currencies, the shop, purchases and upgrades.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/gems_pack_single_popup.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_window.h"
#include "commerce/store/iap_source_reason.h"
#include "commerce/store/iap_transaction.h"
#include "data/liveevents/live_event_manager.h"
#include "events/bingo/bingo_window.h"
#include "events/card_collection/single_card_collection_window.h"
#include "events/endless_level/endless_level_pre_level_popup.h"
#include "events/lottery_wheel/lottery_wheel_window.h"
#include "events/spa_pass/spa_pass_confirm_window.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/special_offer_time_limited_spa_popup.h"
#include "events/time_limited_spa/time_limited_spa_daily_income_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_out_of_time_popup.h"
#include "events/time_limited_spa/time_limited_spa_pre_level_popup.h"
#include "meta/collection_book/collection_book_regular_detail_popup.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_shop_popup.h"
#include "meta/upgrades/upgrade_window.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/chained_offer/chained_offer_popup.h"
#include "offers/no_ads/ads_offer_window.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/piggy_bank/piggy_window.h"
#include "offers/premium_managers/special_offer_manager_all_pack_popup.h"
#include "offers/premium_managers/special_offer_manager_bundle_popup.h"
#include "offers/premium_managers/special_offer_manager_pack_popup.h"
#include "offers/premium_managers/special_offer_manager_popup.h"
#include "offers/scheduled_offers/scheduled_offer_booster_pack_popup.h"
#include "offers/scheduled_offers/scheduled_offer_buy_all_popup.h"
#include "offers/scheduled_offers/scheduled_offer_buy_one_get_two_popup.h"
#include "offers/scheduled_offers/scheduled_offer_flash_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_popcorn_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_progressive_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_up_sell_popup.h"
#include "offers/special_offers/new_starter_offer_popup.h"
#include "offers/special_offers/special_offer_ui.h"
#include "presentation/hud/helper_button.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_info_ui.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/near_miss/more_customers_special_offer.h"
#include "ui/near_miss/near_miss_window.h"
#include "ui/prelevel/get_more_boosters_window.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/level_finished_window_factory.h"

// Passes one currency operation to whatever shows or uses it. The tweens hear first, because the
// gem figure read further down comes from them. The services and the HUD get the call directly,
// while the windows get it only if they are open. Receivers are given different things: some the
// operation, some only its type, and the two helper buttons the currency as it stands afterwards.
void F::CurrencyChanged(const CurrencyOperation& operation, const PlayerCurrency& afterOperation,
                        OperationType operationType) {
  G::currencyTweens->OnCurrencyChanged(operation);
  G::energyService->OnCurrencyChanged(operation);
  // The request to save comes after the energy service has reacted and before any window does, so
  // a change made by a window below comes later than this save.
  G::Save(false);
  if (const auto boosters = G::uiRoot->GetMoreBoosters.IfOpen()) {
    // The gem figure is the tweens' display value and not the balance in afterOperation, so this
    // window shows the same number as the rest of the animated display.
    boosters->RenderGems(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value());
  }
  if (const auto bingo = G::uiRoot->Bingo.IfOpen()) bingo->OnCurrencyChanged(operationType);
  if (const auto energyInfo = G::uiRoot->EnergyInfoUI.IfOpen()) energyInfo->CurrencyChanged(operation);
  if (const auto collection = G::uiRoot->SingleCollectionWindow.IfOpen()) collection->OnCurrencyChanged(operation);
  // The patience and freeze buttons take the resulting currency rather than the change, since what
  // they need is how much there is now.
  G::hudPresentationFactory->patienceHelperButton->OnCurrencyChanged(afterOperation);
  G::hudPresentationFactory->freezeHelperButton->OnCurrencyChanged(afterOperation);
  // The result window hangs on its factory and not on a slot of the UI root, so a null test stands
  // in for IfOpen.
  if (const auto result = G::levelFinishedWindowFactory->window) result->OnCurrencyChanged(operation);
  G::lobbyUI->OnCurrencyChanged(operation, operationType);
  // The flag goes up for an operation in whichever currency, not just stars. Nothing is redrawn
  // here.
  G::homeDecorManager->starChanged = true;
}

void F::ItemPurchased(const CommerceTarget& commerceTarget, const std::vector<PlayerCurrency>& playerCurrencies) {
  G::shopHandler->OnItemPurchased(commerceTarget, playerCurrencies);
}

// This handler and the three after it report the outcome of a store purchase to the shop data, by
// product id. Only the success brings the transaction, and only the store's failure brings a
// reason. None of the four touches a window here. PurchaseHandled is the signal that does.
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

// The short view first. It sells gems and offers only, so the card chests and the bingo tokens, which a window
// opens the shop to sell, open the whole shop at their own place. The lottery wheel and the upgrade window give way.
void F::OpenShop(ShopTab shopTab, ShopSource shopSource, TrackingShopOpenSource shopOpenSource,
                 OpenShopReason openShopReason, Action afterShop, std::any parameter, bool offersBefore, int target,
                 ShopType shopType, bool hasRecomended) {
  // For example, ShopTab::BingoToken makes this true and opens ShopType::Shop, while a tab other
  // than these two gives false and opens ShopType::PreShop. A new tab that the short view can't
  // show has to be added to this test.
  const bool onlyInTheWholeShop = shopTab == ShopTab::Chests || shopTab == ShopTab::BingoToken;
  // The popup takes its arguments in another order than the signal does: the reason and the
  // callback come before the sources. afterShop and parameter are moved away here and must not be
  // read below. The opening is detached, so the wheel and the upgrade window are told to close
  // without waiting for the shop to be up.
  Detach(G::uiRoot->OpenShopPopup(shopTab, openShopReason, std::move(afterShop), std::move(parameter), offersBefore,
                                  shopSource, shopOpenSource, target, hasRecomended,
                                  onlyInTheWholeShop ? ShopType::Shop : ShopType::PreShop));
  if (const auto wheel = G::uiRoot->LotteryWheel.IfOpen()) wheel->Close();
  if (const auto upgrades = G::uiRoot->UpgradeUi.IfOpen()) Detach(upgrades->OnClose());
}

// Does nothing when no shop is open, so a caller need not find out first.
void F::CloseShop() {
  if (const auto shop = G::uiRoot->ShopUi.IfOpen()) shop->OnCloseShopSignal();
}

// The popup wants isRecommended second, ahead of the callback, although it is next to last in the
// signal. Check each position when adding a parameter, as a bool or an enum in the wrong place is
// easy to miss.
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

// The popup runs detached, so the signal returns before the player has seen or closed it. A caller
// can't take the return as the end of the celebration.
void F::OpenPurchaseSuccess(const std::vector<PlayerCurrency>& rewards, bool canShowNoAdsToken,
                            const std::vector<PlayerCurrency>& extraRewards) {
  Detach(G::uiRoot->OpenPurchaseSuccessPopup(rewards, canShowNoAdsToken, extraRewards));
}

void F::FreeDailyGemsClaimed() { G::uiRoot->OnFreeDailyGemsClaimed(); }

// Runs for a failed start of the store as well as for a good one. The no-ads window learns the
// result and the reason, the piggy window only the result, and the shop and the special offer
// neither. A window opened afterwards gets no call from here.
void F::InAppsInitialized(bool success, const std::string& failureReason) {
  if (const auto shop = G::uiRoot->ShopUi.IfOpen()) shop->OnIapInitialized();
  if (const auto noAds = G::uiRoot->NoAdsOfferUi.IfOpen()) noAds->OnIapInitialized(success, failureReason);
  if (const auto offers = G::uiRoot->SpecialOfferUi.IfOpen()) offers->OnIapInitialized();
  if (const auto piggy = G::uiRoot->PiggyMainWindow.IfOpen()) piggy->OnIapInitialized(success);
}

namespace {

// Tells a window of the purchase while it is open, for the windows that react alike.
template <class Window>
void TellIfOpen(const AddressableUI<Window>& slot, const std::string& reasonSource) {
  // The string is handed on as it comes, so a caller may pass a product id in place of the source,
  // as is done for some windows below. It must be the one that the window's own OnPurchaseHandled
  // compares against.
  if (const auto window = slot.IfOpen()) window->OnPurchaseHandled(reasonSource);
}

}  // namespace

// The services first, so that every window that follows redraws from the granted state. A window that is given the
// source or the product decides from it whether the purchase was its own.
void F::PurchaseHandled(std::string productId, std::string reasonSource) {
  UIRoot& ui = *G::uiRoot;
  // The four services take each purchase, whatever its source, with no test here. The live event
  // manager is given the product as well, the other three only the source.
  G::spaPassService->OnPurchaseHandled(reasonSource);
  G::piggyService->OnPurchaseHandled(reasonSource);
  G::ChainedOfferManager->OnPurchaseHandled(reasonSource);
  G::liveEventManager->OnScheduledOfferPurchaseHandled(productId, reasonSource);
  TellIfOpen(ui.SpecialOfferUi, reasonSource);
  TellIfOpen(ui.NoAdsOfferUi, reasonSource);
  TellIfOpen(ui.SpaPassConfirmPopup, reasonSource);
  // This window gets the product and not the source, unlike its neighbours, so keep the argument
  // when moving or copying the line.
  TellIfOpen(ui.MoreCustomersSpecialOffer, productId);
  TellIfOpen(ui.PiggyMainWindow, reasonSource);
  // No test of the source stands here, so the UI root gets this call for each purchase, with the
  // source as its only clue to whether a pass was bought. It is detached, and the windows below
  // are told without waiting for it.
  Detach(ui.OpenSpaPassAcquired(reasonSource));
  TellIfOpen(ui.specialOfferManagerPopup, reasonSource);
  TellIfOpen(ui.specialOfferManagerPackPopup, reasonSource);
  TellIfOpen(ui.specialOfferManagerPackBlackFridayPopup, reasonSource);
  TellIfOpen(ui.chainedOfferPopup, reasonSource);
  TellIfOpen(ui.specialOfferManagerBundlePopup, reasonSource);
  TellIfOpen(ui.specialOfferManagerBundleBlackFridayPopup, reasonSource);
  TellIfOpen(ui.scheduledOfferBuyOneGetTwoPopup, reasonSource);
  TellIfOpen(ui.scheduledOfferBoosterPackPopup, reasonSource);
  TellIfOpen(ui.scheduledOfferFlashSalePopup, reasonSource);
  TellIfOpen(ui.scheduledOfferProgressiveSalePopup, reasonSource);
  TellIfOpen(ui.scheduledOfferUpSellPopup, reasonSource);
  TellIfOpen(ui.scheduledOfferBuyAllPopup, reasonSource);
  TellIfOpen(ui.scheduledOfferPopcornSalePopup, reasonSource);
  TellIfOpen(ui.gemsPackSinglePopup, reasonSource);
  TellIfOpen(ui.NewStarterOfferPopup, reasonSource);
  // The adapter holds both the pre-level window and the upgrade popup, so an open adapter doesn't
  // mean that the popup is showing. The second test runs only once the adapter is known to be
  // there.
  if (const auto adapter = ui.PreLevelAdapterUI.IfOpen(); adapter && adapter->preLevelUpgradePopup->IsOpen()) {
    // The purchase may have changed both the balances and the offer for a manager, so the two
    // parts of the popup are set anew.
    adapter->preLevelUpgradePopup->RefreshCurrencyTexts();
    adapter->preLevelUpgradePopup->SetupManagerOffer();
  }
  // The event spa's pre-level popup has only its manager offer set up again, as has the endless
  // level's near the end.
  if (const auto popup = ui.timeLimitedSpaPreLevelPopup.IfOpen()) popup->SetupManagerOffer();
  TellIfOpen(ui.specialOfferManagerAllPackPopup, reasonSource);
  TellIfOpen(ui.specialOfferManagerAllPackBlackFridayPopup, reasonSource);
  // This call and the next two carry neither source nor product, so a purchase that ends while the
  // window is open reaches it in the same way whatever was bought.
  if (const auto shop = ui.homeDecorShopPopup.IfOpen()) shop->OnPurchaseHandled();
  if (const auto nearMiss = ui.NearMiss.IfOpen()) nearMiss->OnPurchaseOfferSuccess();
  if (const auto outOfTime = ui.timeLimitedSpaOutOfTimePopup.IfOpen()) outOfTime->OnPurchaseSuccess();
  // The event spa's offer counts the product as bought before its popups redraw.
  if (reasonSource == IapSourceReason::TLS_OFFER) {
    // The source is tested here, so the popups need only the product to know which offer it was.
    // With TLS_OFFER and a product P, the manager counts P first, then those of the three popups
    // that are open are told of P. With another source, neither the count nor the popups are
    // touched.
    G::timeLimitedSpaManager->OnOfferPurchased(productId);
    TellIfOpen(ui.tlsOfferPopup1, productId);
    TellIfOpen(ui.tlsOfferPopup2, productId);
    TellIfOpen(ui.tlsOfferPopup3, productId);
  }
  if (const auto detail = ui.collectionBookRegularDetailPopup.IfOpen()) detail->OnPurchasePremiumManager();
  if (const auto income = ui.timeLimitedSpaDailyIncomePopup.IfOpen()) income->OnManagerPurchased();
  if (const auto popup = ui.endlessLevelPreLevelPopup.IfOpen()) popup->SetupManagerOffer();
  // Sorted last, so that the order is worked out after the services and the open windows have been
  // told. The detached spa pass opening may still be running at this point.
  G::lobbyUI->SortRightBadges();
}
