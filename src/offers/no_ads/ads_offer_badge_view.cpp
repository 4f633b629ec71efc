/*
 * Opens the no-ads offer from the lobby badge and supplies the badge's place among the right-hand
 * slots. The offer is asked for at each tap, so the window gets the current one.
 */
#include "offers/no_ads/ads_offer_badge_view.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(AdsOfferBadgeView, HUDView);

void AdsOfferBadgeView::OnCreated() {
  badgeButton->onClick.Add(this, &AdsOfferBadgeView::OnBadgeClicked);
  SetPriority();
}

void AdsOfferBadgeView::SetPriority() {
  // Cleared first, so that a repeated call replaces the entries instead of adding a second set.
  priorities.clear();
  for (const auto& slot : G::gameConfig->hudPriorityConfig.rightSideHUDPriorities) {
    priorities.push_back(slot.specialOfferNoAdsPriority);
  }
}

void AdsOfferBadgeView::OnBadgeClicked() {
  const auto viewData = G::interstitialAdHandler->GetAdsOfferViewData(false);
  // Nothing may be on sale any more by the time of the tap; then nothing is tracked or opened.
  if (!viewData) return;
  G::gameSupport->trackingHandler->TrackProductViewed(viewData->ProductId, "icon", "lobby_hud");
  F::OpenAdsOfferPopup(*viewData);
}
