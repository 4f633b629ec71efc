#include "offers/config/time_limited_spa_offer.h"

namespace {

using enum CurrencyType;

constexpr int64_t kFirstPairSeconds = 86400;

// The first pair, the second product of the follow-up after a purchase, and the pair of the follow-up without one. Each
// discount is what its price saves on the old price shown, which ends in .99 like every store price.
std::vector<OfferTier> Tiers() {
  return {
      {"tls_iap1.199", {{Gems, 120}, {CoinsTLS, 3000}}, R"({"Discount":33})"},
      {"tls_iap2.499", {{Gems, 400}, {CoinsTLS, 9000}, {BoostStationSpeed, 2}}, R"({"Discount":50})"},
      {"tls_iap3.999",
       {{Gems, 900}, {CoinsTLS, 20000}, {BoostAssistantSpeed, 3}, {BoostCoins, 3}},
       R"({"Discount":60})"},
      {"tls_iap4.099", {{Gems, 60}, {CoinsTLS, 2000}}, R"({"Discount":50})"},
      {"tls_iap5.299", {{Gems, 250}, {CoinsTLS, 6000}, {BoostCoins, 2}}, R"({"Discount":40})"},
  };
}

}  // namespace

void TimeLimitedSpaOffer::Configure(std::vector<Offer>& offers) {
  for (Offer& offer : offers) {
    if (offer.Id != kOfferId) continue;
    offer.durationSecond = kFirstPairSeconds;
    offer.Tiers = Tiers();
    offer.RefreshOfferType();
  }
}
