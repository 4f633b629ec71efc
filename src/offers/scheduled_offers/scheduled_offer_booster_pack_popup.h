// A weekly sale of a pack of boosters.
#pragma once

#include "offers/scheduled_offers/scheduled_offer_popup.h"

class ScheduledOfferBoosterPackPopup : public ScheduledOfferPopup {
 protected:
  const Kind& KindOf() const override;
};
