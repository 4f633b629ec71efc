// A weekly sale of two packs, sold one at a time or both at once for less.
#pragma once

#include "offers/scheduled_offers/scheduled_offer_popup.h"

class ScheduledOfferBuyAllPopup : public ScheduledOfferPopup {
 protected:
  const Kind& KindOf() const override;
};
