#include "offers/special_offer_data.h"

#include "engine/core/json.h"

std::vector<OfferTierData> OfferTierData::FromTiers(const std::vector<OfferTier>& tiers) {
  std::vector<OfferTierData> result;
  for (const OfferTier& tier : tiers) {
    auto extra = FromJson<OfferTierExtraData>(tier.ExtraData);
    if (!extra) continue;
    extra->Containers.insert(extra->Containers.begin(), {.Items = PlayerCurrency::BatchConvert(tier.Items)});
    result.push_back({.Containers = std::move(extra->Containers),
                      .Cost = PlayerCurrency::Gems(extra->TierCost),
                      .Discount = std::trunc(extra->Discount),
                      .MaxAmount = extra->MaxPurchases,
                      .ProductId = tier.ProductId});
  }
  return result;
}
