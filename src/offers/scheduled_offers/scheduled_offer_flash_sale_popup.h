// A weekly sale that is sold for a short while only, its time counted down like a clock.
#pragma once

#include "offers/scheduled_offers/scheduled_offer_popup.h"

class ScheduledOfferFlashSalePopup : public ScheduledOfferPopup {
 protected:
  const Kind& KindOf() const override;
};
