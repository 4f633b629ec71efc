// The offer of extra customers for a level, sold around a near miss. It is never among the active offers: its
// windows reach it through the special offer service's outOfCustomers.
#pragma once

#include "offers/special_offer_data.h"

struct OutOfCustomers : ISpecialOffer {
  int64_t CustomerCount = 0;
  int32_t Discount = 0;  // Percent.
  std::string ProductId;
  int64_t OfferId = 0;
  DateTime ExpireTime;
  TimeSpan Duration;
  std::vector<OfferTierData> Tiers;  // One.

  int64_t GetOfferId() const override { return OfferId; }
  DateTime GetExpireTime() const override { return ExpireTime; }
  TimeSpan GetDuration() const override { return Duration; }
  const std::vector<OfferTierData>& GetTiers() const override { return Tiers; }
  void SetTiers(std::vector<OfferTierData> tiers) override { Tiers = std::move(tiers); }
};

// The same offer as a server would send it. Nothing builds it.
struct OutOfCustomersRaw {
  std::string ProductId;
  int32_t Discount = 0;
  FIELDS(ProductId, Discount)
};
