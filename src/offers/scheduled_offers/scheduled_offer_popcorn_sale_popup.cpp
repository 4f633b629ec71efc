/*
 * Gives the shared popup base the description of the sale with three pack sizes.
 */
#include "offers/scheduled_offers/scheduled_offer_popcorn_sale_popup.h"

#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(ScheduledOfferPopcornSalePopup, ScheduledOfferPopup);

const ScheduledOfferPopup::Kind& ScheduledOfferPopcornSalePopup::KindOf() const {
  // Order matters, since the base matches images by position: background, title block, then the S,
  // M and L containers. A name added in the middle would move the later art to other images.
  static const Kind kind{
      .type = ScheduledOfferType::PopcornSale,
      .imageBases = {"ui_scheduled_offers_popcorn_sale_image_bg", "ui_scheduled_offers_popcorn_sale_image_block_title",
                     "ui_scheduled_offers_popcorn_sale_image_container_S",
                     "ui_scheduled_offers_popcorn_sale_image_container_M",
                     "ui_scheduled_offers_popcorn_sale_image_container_L"},
      .fixedTexts = {{"txtBestDeal", "Popup_IAP_Sale_PopcornSale_SaleTag"}},
      .oldPriceFormat = "",
      .simplifyAmounts = false,
      .colonTimer = false};
  return kind;
}
