/*
 * Gives the shared popup base the description of the booster pack sale: its background, button
 * text, old price format and timer style.
 */
#include "offers/scheduled_offers/scheduled_offer_booster_pack_popup.h"

#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(ScheduledOfferBoosterPackPopup, ScheduledOfferPopup);

const ScheduledOfferPopup::Kind& ScheduledOfferBoosterPackPopup::KindOf() const {
  // Static, because KindOf returns a reference and the base asks for it on every update.
  static const Kind kind{.type = ScheduledOfferType::BoosterPack,
                         .imageBases = {"ui_scheduled_offers_booster_pack_image_bg"},
                         .fixedTexts = {{"txtButtonDesc", "Popup_IAP_Sales_BoosterPack_Button"}},
                         .oldPriceFormat = "Popup_IAP_Sales_BoosterPack_SaleTag",
                         .simplifyAmounts = false,
                         .colonTimer = false};
  return kind;
}
