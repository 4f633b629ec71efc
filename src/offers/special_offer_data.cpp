/*
 * Builds the offer data that windows and purchases use from a raw offer and the JSON kept in its
 * tiers. SpecialOfferData::From copies the offer's fields and leaves the tiers to
 * OfferTierData::FromTiers.
 */
#include "offers/special_offer_data.h"

#include "engine/core/json.h"

std::vector<OfferTierData> OfferTierData::FromTiers(const std::vector<OfferTier>& tiers) {
  std::vector<OfferTierData> result;
  for (const OfferTier& tier : tiers) {
    auto extra = FromJson<OfferTierExtraData>(tier.ExtraData);
    if (!extra) continue;
    // The tier's own items go in front of the containers from the extra data, since FirstItems
    // reads the first container as theirs.
    extra->Containers.insert(extra->Containers.begin(), {.Items = PlayerCurrency::BatchConvert(tier.Items)});
    result.push_back({.Containers = std::move(extra->Containers),
                      .Cost = PlayerCurrency::Gems(extra->TierCost),
                      // A percentage off is a whole number to a player: a tag written 66.6 reads -67%.
                      .Discount = std::nearbyint(extra->Discount),
                      .MaxAmount = extra->MaxPurchases,
                      .ProductId = tier.ProductId});
  }
  return result;
}

const std::vector<PlayerCurrency>& OfferTierData::FirstItems() const {
  // An empty list that lives on, so that a reference can be returned even for a tier without
  // containers.
  static const std::vector<PlayerCurrency> kNone;
  return Containers.empty() ? kNone : Containers.front().Items;
}

SpecialOfferData SpecialOfferData::From(const Offer& offer, const OfferExtraData& extra) {
  SpecialOfferData data;
  // Assigning through the base copies just the extra data and leaves the other fields to the lines
  // below.
  static_cast<OfferExtraData&>(data) = extra;
  data.Version = offer.Version;
  data.Tiers = OfferTierData::FromTiers(offer.Tiers);
  data.Duration =
      offer.durationSecond < 1 ? TimeSpan() : TimeSpan::FromSeconds(static_cast<double>(offer.durationSecond));
  data.ExpireTime = offer.ValidUntil.value_or(DateTime());
  data.OfferId = offer.Id;
  data.unlockLevel = offer.unlockLevel;
  data.productNameCopy = offer.productNameCopy;
  data.tagCopy = offer.tagCopy;
  return data;
}
