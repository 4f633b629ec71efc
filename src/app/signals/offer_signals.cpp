/*
 * Passes offer signals on to the popups, windows and services concerned. Opening goes through the
 * UI root, while purchases and updates reach only windows that are already open, so a signal never
 * opens one by accident. Refreshed offer data takes a different path, through four services in a
 * fixed order.
 */
#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/shop/shop_window.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "offers/offer_purchase_service.h"
#include "offers/offer_view_data.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/special_offer_service.h"
#include "offers/special_offers/special_offer_ui.h"
#include "offers/tiered_offers/tiered_offer_window.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

Task<> F::OpenSpecialOffers(const std::vector<OfferViewData>& offerViewData) {
  // Hands back the popup's own task, so a caller that awaits it waits for as long as that task
  // runs.
  return G::uiRoot->OpenSpecialOffersPopup(offerViewData);
}

Task<> F::OpenTieredOffers(const TieredOfferViewData& offerViewData) {
  G::uiRoot->OpenTieredOffersPopup(offerViewData);
  // The task completes once the open call returns, so awaiting it does not wait for the player to
  // close the popup.
  co_return;
}

Task<> F::OpenNewStarterOffer(const OfferViewData& offerViewData) {
  G::uiRoot->OpenNewStarterOfferPopup(offerViewData);
  co_return;
}

void F::TieredSpecialOfferPurchased(int64_t offerId, int tierId) {
  if (const auto window = G::uiRoot->TieredOfferWindow.IfOpen()) window->OnTierPurchased(offerId, tierId);
}

void F::OnOccassionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers, std::shared_ptr<Offer> piggy,
                                 std::shared_ptr<Offer> chainedOffer) {
  // The counts are pruned first, so that the services after them read only counts of offers that still exist.
  G::offerPurchaseService->OnOccasionDataRefreshed(offers, piggy, chainedOffer);
  G::specialOfferService->OnOccasionDataRefreshed(offers, piggy, chainedOffer);
  G::piggyService->OnOccasionDataRefreshed(offers, piggy, chainedOffer);
  G::ChainedOfferManager->OnOccasionDataRefreshed(offers, piggy, chainedOffer);
}

void F::SpecialOfferUpdated() {
  if (const auto shop = G::uiRoot->ShopUi.IfOpen()) shop->OnSpecialOfferUpdated();
  if (const auto window = G::uiRoot->SpecialOfferUi.IfOpen()) window->OnSpecialOfferUpdated();
  // The lobby may not exist, for instance during a level, so it is checked separately from the
  // windows.
  if (G::lobbyUI) G::lobbyUI->OnSpecialOfferUpdated();
}

void F::ReshowSpecialOfferManagerAllPackPopup(bool flag) {
  // The first argument selects the variant: false here, true for Black Friday.
  G::uiRoot->ReshowPremiumManagerOfferAllPackPopup(false, flag);
}

void F::ReshowSpecialOfferManagerAllPackBlackFridayPopup(bool flag) {
  G::uiRoot->ReshowPremiumManagerOfferAllPackPopup(true, flag);
}

void F::OpenAdsOfferPopup(const AdsOfferViewData& viewData) { Detach(G::uiRoot->OpenAdsOfferPopup(viewData)); }
