/*
 * Gives the shared sale popup the kind of the up-sell: one background, no fixed texts and its own
 * copy for the old price.
 */
#include "offers/scheduled_offers/scheduled_offer_up_sell_popup.h"

#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(ScheduledOfferUpSellPopup, ScheduledOfferPopup);

const ScheduledOfferPopup::Kind& ScheduledOfferUpSellPopup::KindOf() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const Kind kind{.type = ScheduledOfferType::UpSell,
                         .imageBases = {"ui_scheduled_offers_up_sell_image_bg"},
                         .fixedTexts = {},
                         .oldPriceFormat = "Popup_IAP_Sales_Upsale_SaleTag",
                         .simplifyAmounts = false,
                         .colonTimer = false};
  return kind;
}
