// A weekly sale of a small, a medium and a large pack side by side.
#pragma once

#include "offers/scheduled_offers/scheduled_offer_popup.h"

class ScheduledOfferPopcornSalePopup : public ScheduledOfferPopup {
 protected:
  const Kind& KindOf() const override;
};
