/*
 * Sets offerType to the first non-empty product id, or to empty when no tier has one.
 */
#include "offers/config/offer.h"

void Offer::RefreshOfferType() {
  const auto sold = std::ranges::find_if(Tiers, [](const OfferTier& tier) { return !tier.ProductId.empty(); });
  offerType = sold != Tiers.end() ? sold->ProductId : "";
}
