/*
 * Shows a single manager's pack, buys it on a click and closes once the purchase is reported.
 * Setup fills the pack side and notes whether the sales theme runs; OnUpdate uses that note to
 * redraw the countdown.
 */
#include "offers/premium_managers/special_offer_manager_pack_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/store/iap_source_reason.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/premium_managers/manager_offer_sides.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "services/tracking/tracking_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialOfferManagerPackPopup, UIPopup);

namespace {
constexpr int kPackTier = 2;
}

void SpecialOfferManagerPackPopup::Setup(const OfferViewData& offer, bool isTLS) {
  if (!std::exchange(initialized, true)) {
    // Added on the first set-up only. The handler reads offerId at the click, so a later Setup
    // changes what is bought without wiring it again.
    packSide->buyButton->onClick.Add(this,
                                     [this] { G::offerHandler->TryPurchaseSpecialOffer(offerId, kPackTier, false); });
    closeButton->onClick.Add(this, [this] { Detach(Hide()); });
  }
  isBlackFriday = PremiumManagerViews::IsBlackFriday();
  offerId = offer.OfferId;
  packSide->Setup(offer, {.alwaysPackTitle = true,
                          .descriptionKey = isBlackFriday ? "Popup_IAP_Sales_BlackFriday_Manager_Desc"
                                                          : "Popup_Store_PremiumManager_Desc_Pack",
                          .rangeForEventManager = true,
                          .indexedEventStation = true});
  TrySetCopyKey(timerCaption, "Popup_IAP_Sales_BlackFriday_Manager_Timer_Desc");
  G::gameSupport->trackingHandler->TrackViewPremiumManagerOfferPopup(false, G::sagaMapService->GetCurrentMapId());
}

// Follows the theme noted by Setup. When the sale ends while the popup is open, the text goes on
// being written and shows zero; a sale that starts meanwhile appears after the next Setup.
void SpecialOfferManagerPackPopup::OnUpdate() {
  if (isBlackFriday) TrySetText(timer, PremiumManagerViews::BlackFridayTimerText());
}

void SpecialOfferManagerPackPopup::OnPurchaseHandled(const std::string& reasonSource) {
  // Hide is a task and this method cannot await it, so it is detached and runs on by itself.
  if (reasonSource == IapSourceReason::PREMIUM_MANAGER_OFFER) Detach(Hide());
}
