/*
 * Gives the shared popup base the description of the buy-one-get-two sale: four themed images and
 * two fixed texts.
 */
#include "offers/scheduled_offers/scheduled_offer_buy_one_get_two_popup.h"

#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(ScheduledOfferBuyOneGetTwoPopup, ScheduledOfferPopup);

const ScheduledOfferPopup::Kind& ScheduledOfferBuyOneGetTwoPopup::KindOf() const {
  // The base pairs the fixed texts with the template's by position and reads just the copy key, so
  // swapping the two entries would swap the ribbon's and the button's texts.
  static const Kind kind{
      .type = ScheduledOfferType::BuyOneGetTwo,
      .imageBases = {"ui_scheduled_offers_buy_one_get_two_image_bg",
                     "ui_scheduled_offers_buy_one_get_two_image_container",
                     "ui_scheduled_offers_buy_one_get_two_image_container_cover",
                     "ui_scheduled_offers_buy_one_get_two_image_ribbon"},
      .fixedTexts = {{"txtTag", "Popup_IAP_Sales_BOGO_Free_Ribbon"}, {"txtButtonDesc", "Popup_IAP_Sales_BOGO_Button"}},
      .oldPriceFormat = "",
      .simplifyAmounts = false,
      .colonTimer = false};
  return kind;
}
