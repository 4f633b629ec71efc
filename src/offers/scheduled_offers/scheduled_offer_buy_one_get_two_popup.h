// A weekly sale that gives two more of what is bought.
#pragma once

#include "offers/scheduled_offers/scheduled_offer_popup.h"

class ScheduledOfferBuyOneGetTwoPopup : public ScheduledOfferPopup {
 protected:
  const Kind& KindOf() const override;
};
