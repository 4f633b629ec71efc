// What a store purchase of a chained offer's tier gave. On claim the coins and gems fly to the counters beside them,
// which count up to the new totals, and the lobby's queue goes on.
#pragma once

#include "offers/currency_claim_popup.h"

class ChainedOfferPurchasePopup : public CurrencyClaimPopup {
 public:
  // Fills the popup while it is still hidden.
  Task<> ShowPurchases(std::vector<CurrencyDisplayData> rewards);
};
