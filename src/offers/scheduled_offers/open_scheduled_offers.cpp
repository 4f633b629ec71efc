// Opens the weekly sales' popups: nothing opens unless the sale and every tier that its popup shows have a view.
#include "app/g.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/motion/animator.h"
#include "offers/offer_handler.h"
#include "offers/scheduled_offers/scheduled_offer_booster_pack_popup.h"
#include "offers/scheduled_offers/scheduled_offer_buy_all_popup.h"
#include "offers/scheduled_offers/scheduled_offer_buy_one_get_two_popup.h"
#include "offers/scheduled_offers/scheduled_offer_flash_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_popcorn_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_progressive_sale_popup.h"
#include "offers/scheduled_offers/scheduled_offer_up_sell_popup.h"
#include "ui/hub/ui_root.h"

namespace {

// The tiers that a popup shows, in its column order.
const std::vector<int> kOneTier = {0}, kThreeTiers = {0, 1, 2};

// The views are built before the window is fetched, so a sale without data or a tier without a
// view ends the call with no popup touched. The position in tiers becomes the column: the first
// view fills the first column, while each view carries its own tier index for the purchase.
template <class Popup>
void Open(AddressableUI<Popup>& slot, ScheduledOfferType type, const std::vector<int>& tiers) {
  const auto sale = G::liveEventManager->GetScheduledOfferData(type);
  if (!sale) return;
  std::vector<OfferViewData> views;
  for (const int tier : tiers) {
    OfferViewData view;
    if (!G::offerHandler->GetSpecialOfferViewData(*sale, tier, view, false)) return;
    views.push_back(std::move(view));
  }
  const auto popup = slot.GetWindow();
  // Setup comes before Show, so that the popup appears with its texts, prices and button handlers
  // in place.
  popup->Setup(views);
  Detach(popup->Show());
}

}  // namespace

// Tier 0 alone is asked for, so a further tier without a view does not keep this popup from
// opening.
void UIRoot::ShowScheduledOfferBuyOneGetTwoPopup() {
  Open(scheduledOfferBuyOneGetTwoPopup, ScheduledOfferType::BuyOneGetTwo, kOneTier);
}

void UIRoot::ShowScheduledOfferBoosterPackPopup() {
  Open(scheduledOfferBoosterPackPopup, ScheduledOfferType::BoosterPack, kOneTier);
}

void UIRoot::ShowScheduledOfferFlashSalePopup() {
  Open(scheduledOfferFlashSalePopup, ScheduledOfferType::FlashSale, kOneTier);
}

// All three tiers need a view: when tiers 0 and 1 have one and tier 2 has none, nothing opens.
void UIRoot::ShowScheduledOfferProgressiveSalePopup() {
  Open(scheduledOfferProgressiveSalePopup, ScheduledOfferType::ProgressiveSale, kThreeTiers);
}

void UIRoot::ShowScheduledOfferUpSellPopup() { Open(scheduledOfferUpSellPopup, ScheduledOfferType::UpSell, kOneTier); }

// Left, right, and both at once.
void UIRoot::ShowScheduledOfferBuyAllPopup() {
  Open(scheduledOfferBuyAllPopup, ScheduledOfferType::BuyAll, kThreeTiers);
}

// Tiers 0, 1 and 2 fill the columns in that order.
void UIRoot::ShowScheduledOfferPopcornSalePopup() {
  Open(scheduledOfferPopcornSalePopup, ScheduledOfferType::PopcornSale, kThreeTiers);
}
