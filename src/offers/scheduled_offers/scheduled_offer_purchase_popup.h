// What a bought weekly sale gave: its rewards, merged by kind, and the coin and gem counters as they stood before,
// which count up as the bought coins and gems fly to them on claim.
#pragma once

#include "offers/currency_claim_popup.h"

enum class ScheduledOfferType : int32_t;

class ScheduledOfferPurchasePopup : public CurrencyClaimPopup {
 public:
  static constexpr const char* DEFAULT_THEME = "theme1";  // For a sale that ended before its popup opened.

  Task<> ShowPurchases(ScheduledOfferType scheduledOfferType, std::vector<CurrencyDisplayData> rewards);

  // One entry for each kind and id of reward, in the order they first came.
  static std::vector<CurrencyDisplayData> Merge(const std::vector<CurrencyDisplayData>& rewards);
};
