// What the event coins left at an event's end became: the chest claim's reveal and flights, under the event coin in
// place of a chest. The rewards were paid when the event ended; this only shows them.
#pragma once

#include "meta/saga/saga_map_chest_claim.h"

class TimeLimitedSpaConversionClaimPopup : public SagaMapChestClaim {
 public:
  OptionalRef<Image> imgCoinsTLS;
  FIELDS(imgCoinsTLS)

  Task<> SetUp(std::vector<CurrencyDisplayData> currencies);
  bool CanMatch(const std::string&) const override { return false; }

 protected:
  // Unlike a chest's, the conversion's closing starts no advert break.
  void BeforeClose() override {}
};
