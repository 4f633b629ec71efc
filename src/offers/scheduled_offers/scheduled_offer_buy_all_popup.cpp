/*
 * Gives the shared popup base the description of the sale whose packs are sold singly or together.
 */
#include "offers/scheduled_offers/scheduled_offer_buy_all_popup.h"

#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(ScheduledOfferBuyAllPopup, ScheduledOfferPopup);

const ScheduledOfferPopup::Kind& ScheduledOfferBuyAllPopup::KindOf() const {
  // The base pairs imageBases with the template's images by position, so the container name stands
  // twice to dress two images; dropping one would shift both window images.
  static const Kind kind{
      .type = ScheduledOfferType::BuyAll,
      .imageBases = {"ui_scheduled_offers_buy_all_image_bg", "ui_scheduled_offers_buy_all_image_container",
                     "ui_scheduled_offers_buy_all_image_container", "ui_scheduled_offers_buy_all_image_window_right",
                     "ui_scheduled_offers_buy_all_image_window_left"},
      .fixedTexts = {{"txtDesc", "Popup_IAP_Sale_BuyOneorAll_Desc"},
                     {"txtButtonBuyDesc", "Popup_IAP_Sale_BuyOneorAll_Button"}},
      .oldPriceFormat = "",
      .simplifyAmounts = false,
      .colonTimer = false};
  return kind;
}
