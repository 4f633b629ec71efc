// A weekly sale that leads on to a larger pack.
#pragma once

#include "offers/scheduled_offers/scheduled_offer_popup.h"

class ScheduledOfferUpSellPopup : public ScheduledOfferPopup {
 protected:
  const Kind& KindOf() const override;
};
