/*
 * Gives the shared popup base the description of the flash sale, which sets colonTimer for a
 * fixed-width clock.
 */
#include "offers/scheduled_offers/scheduled_offer_flash_sale_popup.h"

#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(ScheduledOfferFlashSalePopup, ScheduledOfferPopup);

const ScheduledOfferPopup::Kind& ScheduledOfferFlashSalePopup::KindOf() const {
  // With no fixed texts listed, the base's text loop writes nothing for this sale.
  static const Kind kind{
      .type = ScheduledOfferType::FlashSale,
      .imageBases = {"ui_scheduled_offers_flash_sale_image_bg", "ui_scheduled_offers_flash_sale_image_decoration"},
      .fixedTexts = {},
      .oldPriceFormat = "Popup_IAP_Sale_FlashSale_SaleTag",
      .simplifyAmounts = false,
      .colonTimer = true};
  return kind;
}
