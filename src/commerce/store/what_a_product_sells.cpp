#include "commerce/store/what_a_product_sells.h"

#include "app/g.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_source_reason.h"
#include "data/save/offer_records.h"
#include "data/save/user_data.h"
#include "events/spa_pass/spa_pass_service.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/offer_handler.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"

namespace ProductSales {

namespace {

std::vector<SerializablePlayerCurrency> Serializable(const std::vector<CurrencyItems>& items) {
  std::vector<SerializablePlayerCurrency> serializable;
  for (const CurrencyItems& item : items) serializable.push_back({item.Type, item.Count, item.ID});
  return serializable;
}

std::vector<SerializablePlayerCurrency> Serializable(const std::vector<PlayerCurrency>& items) {
  std::vector<SerializablePlayerCurrency> serializable;
  for (const PlayerCurrency& item : items) serializable.push_back(item.ToSerializable());
  return serializable;
}

// What the owners that know the product by their own state sell: each product of theirs is sold by them alone. The
// pass's product is the pass's whether a pass runs or not: one bought while none can run brings what it may.
std::optional<Purchase> SoldByItsOwner(const std::string& productId, const std::string& shortId) {
  if (G::spaPassService->GetSpaPassPremiumProductId() == shortId)
    return Purchase{.ProductId = productId, .Source = IapSourceReason::SPA_PASS};

  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  if (G::piggyService->GetPiggyAndTier(piggy, tier) && tier.ProductId == shortId) {
    return Purchase{.ProductId = productId,
                    .Items = {{CurrencyType::Gems, G::piggyService->GetCurrentGems(), 0}},
                    .Source = IapSourceReason::PIGGY,
                    .OfferId = piggy->OfferId,
                    .Tier = tier.TierIdx};
  }

  ChainedOfferManager& chain = *G::ChainedOfferManager;
  ChainedOfferData data;
  std::optional<OfferTierData> step;
  if (chain.IsChainedOfferActive() && chain.GetDataAndTier(data, step) && step && step->ProductId == shortId) {
    return Purchase{.ProductId = productId,
                    .Items = Serializable(step->FirstItems()),
                    .Source = IapSourceReason::CHAINED_OFFER,
                    .OfferId = data.OfferId,
                    .Tier = chain.chainedOfferUserData().currTierIdx};
  }
  return std::nullopt;
}

}  // namespace

std::vector<Purchase> WhatItMaySell(const std::string& productId) {
  const std::string shortId = ShopData::ShortId(productId);
  const std::string fullId = ShopData::FullId(productId);
  if (auto owned = SoldByItsOwner(fullId, shortId)) return {std::move(*owned)};

  const std::optional<CommerceTarget> target = G::commerceService->GetIapCommerceTarget(fullId);
  const bool offerProduct =
      target && (target->type == ProductType::SpecialOffer || target->type == ProductType::TieredOffer ||
                 target->type == ProductType::ChainedOffer);
  if (!offerProduct) {
    const std::vector<PlayerCurrency> contents =
        target ? G::commerceService->GetPurchaseItems(*target) : std::vector<PlayerCurrency>();
    return {{.ProductId = fullId, .Items = Serializable(contents)}};
  }
  std::vector<Purchase> sold;
  // The offer purchase standing is the last request of an offer's product, as an earlier version kept it alone.
  const CurrentOfferPurchase& standing = G::userData->IapData.CurrentOfferPurchase;
  if (!standing.ProductId.empty() && ShopData::ShortId(standing.ProductId) == shortId) {
    sold.push_back({.ProductId = fullId,
                    .Items = Serializable(standing.Items),
                    .Source = G::offerHandler->PurchaseReason(standing.OfferId, false).Source,
                    .OfferId = standing.OfferId,
                    .Tier = standing.Tier});
  }
  // Then each running offer that sells it, one still on sale first: one sold out sells nothing more. Where none runs,
  // as in a save from before its offers open, each offer that sells it, running or not.
  const auto tiersOf = [&](std::vector<SpecialOfferData> offers) {
    std::ranges::stable_partition(
        offers, [](const SpecialOfferData& offer) { return !G::specialOfferService->IsSoldOut(offer); });
    for (const SpecialOfferData& offer : offers) {
      for (int tier = 0; tier < std::ssize(offer.Tiers); ++tier) {
        if (offer.Tiers[tier].ProductId != shortId) continue;
        std::vector<CurrencyItems> items;
        OfferHandler::ConvertItems(offer.Tiers[tier].Containers, items);
        sold.push_back({.ProductId = fullId,
                        .Items = Serializable(items),
                        .Source = G::offerHandler->PurchaseReason(offer.OfferId, false).Source,
                        .OfferId = offer.OfferId,
                        .Tier = tier});
      }
    }
  };
  std::vector<SpecialOfferData> running;
  G::specialOfferService->GetAllActiveOffers(running);
  tiersOf(std::move(running));
  if (sold.empty()) tiersOf(G::specialOfferService->cachedOffers);
  if (sold.empty()) sold.push_back({.ProductId = fullId});
  return sold;
}

Purchase WhatItSells(const std::string& productId) { return WhatItMaySell(productId).front(); }

bool SaysWhatItBrings(const Purchase& record) {
  const std::vector<Purchase> sold = WhatItMaySell(record.ProductId);
  // Where the source is the owner's, as the pass's, it is what the order brings; elsewhere it only names a window.
  const auto bringsTheSame = [&](const Purchase& other) {
    using R = IapSourceReason;
    const auto owners = [](const std::string& source) {
      return source == R::SPA_PASS || source == R::PIGGY || source == R::CHAINED_OFFER;
    };
    const bool sameOwner = owners(record.Source) || owners(other.Source) ? record.Source == other.Source : true;
    return sameOwner && other.Items == record.Items && other.OfferId == record.OfferId && other.Tier == record.Tier;
  };
  return std::ranges::all_of(sold, bringsTheSame);
}

}  // namespace ProductSales
