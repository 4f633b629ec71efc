// Opens the shop and the windows of purchases.
#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/currency_exchange_service.h"
#include "commerce/currency/currency_exchange_window.h"
#include "commerce/shop/gems_pack_single_popup.h"
#include "commerce/shop/purchase_confirm_window.h"
#include "commerce/shop/purchase_success_window.h"
#include "commerce/shop/shop_service.h"
#include "commerce/shop/shop_window.h"
#include "commerce/shop/timed_claim_view.h"
#include "framework/time_manager.h"
#include "meta/upgrades/opened_from.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"
#include "ui/hub/ui_root.h"

Task<> UIRoot::OpenShopPopup(ShopTab tab, OpenShopReason reason, Action afterShop, std::any parameter,
                             bool offersBefore, ShopSource shopSource, TrackingShopOpenSource shopOpenSource,
                             int target, bool hasRecommended, ShopType shopType) {
  // Set before the offers run, because the check after them reads it: clearing ShopFlow while an
  // offer is up keeps the shop from opening.
  G::shopService->ShopFlow = true;
  G::shopService->SetShopOpenReason(reason, std::move(parameter), target);
  if (offersBefore) co_await OpenOutOfGemsPrioritizedPopup(shopOpenSource);
  // Much can happen while an offer is up. An open success window or a cleared ShopFlow ends the
  // call here, and afterShop is then dropped without being run.
  if (PurchaseSuccessUi.IsOpen() || !G::shopService->ShopFlow) co_return;
  const Ref<ShopWindow> shop = ShopUi.GetWindow();
  // Not awaited, so the window may begin to show before its set-up has finished.
  Detach(shop->SetUp(tab, std::move(afterShop), shopSource, shopOpenSource, shopType, false, hasRecommended));
  co_await shop->Show();
}

void UIRoot::OpenPurchaseConfirmation(const CommerceTarget& commerceTarget, const PlayerCurrency& currency,
                                      const PriceViewData& priceViewData, Action callback) {
  const auto popup = PurchaseConfirmationUi.GetWindow();
  popup->SetUp({std::move(callback), commerceTarget, currency, priceViewData});
  Detach(popup->Show());
}

void UIRoot::OnPurchaseConfirmationSuccess() {
  // This only leaves a mark. It takes effect when set while the popup's callback is running, since
  // OnConfirm reads it right after the callback returns.
  if (const auto popup = PurchaseConfirmationUi.IfLoaded()) popup->PurchaseValid();
}

// Done once the rewards are laid out and the window has begun to open, so a caller never waits for the player.
Task<> UIRoot::OpenPurchaseSuccessPopup(std::vector<PlayerCurrency> rewards, bool canShowNoAdsToken,
                                        std::vector<PlayerCurrency> extraRewards) {
  const Ref<PurchaseSuccessWindow> window = PurchaseSuccessUi.GetWindow();
  co_await window->ShowPurchases(std::move(rewards), canShowNoAdsToken, std::move(extraRewards));
  // The window may have gone during the wait, so the reference is tested again before use.
  if (window) Detach(window->Show());
}

void UIRoot::OpenExchangePopup(int64_t count, bool isRecommended, std::function<void(PlayerCurrency)> afterExchange,
                               TrackingShopOpenSource shopOpenSource, OpenShopReason shopOpenReason,
                               OpenedFrom openedFrom, int openTarget) {
  // The rate is looked up for Coins even when the window is then given CoinsTLS; the saga changes
  // the currency handed over, not the price.
  const auto rate = G::currencyExchangeService->GetRate(CurrencyType::Coins, count);
  // Without a rate, or with a count below 1, nothing opens, nothing is tracked and afterExchange
  // is not called.
  if (!rate || count < 1) return;
  const PlayerCurrency gems = PlayerCurrency::Gems(CurrencyExchangeService::GetCountNeeded(count, *rate));
  const PlayerCurrency cash(G::levelDataStorage->isTLSSaga ? CurrencyType::CoinsTLS : CurrencyType::Coins, count);
  const auto window = CurrencyExchangeUi.GetWindow();
  // Captures nothing: all it needs arrives as arguments, so it stays valid after this method has
  // returned.
  const auto exchange = [](PlayerCurrency in, PlayerCurrency out, std::function<void(PlayerCurrency)> after,
                           TrackingShopOpenSource source, OpenShopReason reason, OpenedFrom from, int target) {
    G::currencyExchangeService->TryExchange(in, out, std::move(after), source, reason, from, target);
  };
  window->SetUp(gems, cash, exchange, openedFrom, std::move(afterExchange), shopOpenSource, shopOpenReason, openTarget);
  G::gameSupport->trackingHandler->TrackGemUpgradeOfferPopup(EnumName(openedFrom), isRecommended,
                                                             static_cast<int>(count), static_cast<int>(gems.count));
  Detach(window->Show());
}

// Waits for Show and not for the closing; a caller that needs the closing waits for the window
// itself, as TryOutOfGemsOffer does. The data comes by value because the task may outlive the
// caller's object.
Task<> UIRoot::ShowGemsPackSinglePopup(ShopButtonData viewData) {
  const auto popup = gemsPackSinglePopup.GetWindow();
  popup->Setup(viewData);
  co_await popup->Show();
}

void UIRoot::SetFreeDailyGemsView() {
  const auto shop = ShopUi.IfLoaded();
  // Only a shop that is already loaded is refreshed; this call does not bring one up.
  if (!shop) return;
  const DateTime claimTime = G::shopService->GetFreeDailyGemsClaimTime();
  // The test is strict, so a claim time equal to now can already be claimed.
  const bool counting = claimTime > G::time->NowDateTime();
  shop->SetUpFreeDailyGems({.State = counting ? TimedClaimView::TimeState::Counting : TimedClaimView::TimeState::Claim,
                            .ClaimTime = claimTime,
                            .ClaimAmount = ShopService::FreeGemsClaimAmount()});
}
