/*
 * Purchases are tallied in two lists of the saved IapData: one by offer id and product, one by
 * product alone. An increase bumps the matching entry or appends a new one that starts at 1.
 * Premium manager offers take a wider path that counts each tier of the offer. A refresh of the
 * offer list erases the entries of offers that are no longer known, so a count lasts only as long
 * as its offer does.
 */
#include "offers/offer_purchase_service.h"

#include "app/g.h"
#include "data/save/iap_data.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "offers/config/offer.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/special_offer_service.h"

namespace {

std::vector<OfferPurchaseData>& Records() { return G::userData->IapData.OfferPurchaseData; }

// Amount and the timestamps grow together, one stamp for each purchase; new entries keep to this
// by starting with 1 and {now}.
void CountOnce(OfferPurchaseData& entry, int64_t now) {
  ++entry.Amount;
  entry.purchaseTimestampList.push_back(now);
}

bool IsPremiumManagerOffer(int64_t offerId, SpecialOfferData& offer) {
  const auto& customers = G::specialOfferService->outOfCustomers;
  // Settled before the lookup, so this offer is counted under the one product bought.
  if (customers && customers->OfferId == offerId) return false;
  return G::specialOfferService->GetActiveOfferById(offerId, offer) &&
         (offer.Type == OccasionType::PremiumManager || offer.Type == OccasionType::PremiumManagerTLS);
}

}  // namespace

int32_t OfferPurchaseService::GetSpecialOfferPurchaseCount(int64_t offerId,
                                                           std::optional<std::string> productId) const {
  for (const OfferPurchaseData& entry : Records()) {
    // Without a product the first entry answers, not the sum: with two tiers bought 2 and 3 times
    // this gives 2, while GetAllSpecialOfferPurchaseCount gives 5.
    if (entry.OfferId == offerId && (!productId || entry.ProductId == *productId)) return entry.Amount;
  }
  return 0;
}

int32_t OfferPurchaseService::GetAllSpecialOfferPurchaseCount(int64_t offerId) const {
  int32_t total = 0;
  for (const OfferPurchaseData& entry : Records()) {
    if (entry.OfferId == offerId) total += entry.Amount;
  }
  return total;
}

void OfferPurchaseService::IncreaseOfferPurchaseAmount(int64_t offerId, const std::string& productId) {
  const int64_t now = G::time->NowUnixTimeStamp();
  auto& records = Records();
  SpecialOfferData offer;
  if (!IsPremiumManagerOffer(offerId, offer)) {
    const auto found = std::ranges::find_if(records, [&](const OfferPurchaseData& entry) {
      return entry.OfferId == offerId && entry.ProductId == productId;
    });
    if (found != records.end()) return CountOnce(*found, now);
    records.push_back({offerId, productId, 1, {now}});
    return;
  }

  // A manager is bought once whichever way it was paid for, so each of its tiers counts as sold.
  std::vector<bool> counted(offer.Tiers.size(), false);
  for (OfferPurchaseData& entry : records) {
    if (std::ranges::all_of(counted, std::identity())) break;
    if (entry.OfferId != offerId) continue;
    for (size_t index = 0; index < offer.Tiers.size(); ++index) {
      if (offer.Tiers[index].ProductId != entry.ProductId) continue;
      CountOnce(entry, now);
      counted[index] = true;
    }
  }
  // New entries wait until the loop over records has ended, as push_back may move the elements
  // under its iterators. With tiers A, B and C and only B on record at 1, B goes to 2 and A and C
  // are added at 1.
  for (size_t index = 0; index < offer.Tiers.size(); ++index) {
    if (!counted[index]) records.push_back({offerId, offer.Tiers[index].ProductId, 1, {now}});
  }
}

void OfferPurchaseService::IncreaseBasicOfferPurchaseAmount(const std::string& productId) {
  auto& records = G::userData->IapData.BasicOfferPurchaseData;
  const int64_t now = G::time->NowUnixTimeStamp();
  const auto found = std::ranges::find(records, productId, &OfferPurchaseData::ProductId);
  if (found != records.end()) return CountOnce(*found, now);
  records.push_back({0, productId, 1, {now}});
}

void OfferPurchaseService::OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers,
                                                   std::shared_ptr<Offer> piggy, std::shared_ptr<Offer> chainedOffer) {
  // The piggy is tested by itself because PiggyService derives its fixed tier from this count:
  // with the entry gone, the tier would fall back to the first.
  const auto isListed = [&](int64_t id) {
    return (piggy && piggy->Id == id) || (chainedOffer && chainedOffer->Id == id) ||
           G::rawOfferDataProvider->IsHeldBack(id) ||
           std::ranges::count(offers, id, [](const std::shared_ptr<Offer>& offer) { return offer->Id; }) > 0;
  };
  std::erase_if(Records(), [&](const OfferPurchaseData& entry) { return !isListed(entry.OfferId); });
}

Task<> OfferPurchaseService::SendOfferPurchaseData(SpecialOfferPurchaseData data) { co_return; }
