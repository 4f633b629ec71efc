#include "commerce/store/what_a_product_sells.h"

#include "app/g.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_source_reason.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/offer_records.h"
#include "data/save/user_data.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/offer_handler.h"
#include "offers/out_of_customers.h"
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
// pass's product is the pass's whether a pass runs or not: one bought while none can run brings what it may. A pot or a
// step of the chain other than the one that the save stands at, as in a backup from before the chain moved on, another
// device's cloud save or an account made anew, is still theirs: the step brings its goods, and the pot the least that
// it is sold at, its gems having gone with the save that held them. Neither is the save's own, whose pot and step are
// left as they are.
std::optional<Purchase> SoldByItsOwner(const std::string& productId, const std::string& shortId) {
  if (G::spaPassService->GetSpaPassPremiumProductId() == shortId)
    return Purchase{.ProductId = productId, .Source = IapSourceReason::SPA_PASS};

  if (const std::shared_ptr<const PiggyOfferData> piggy = G::piggyService->GetPiggyData()) {
    std::shared_ptr<const PiggyOfferData> current;
    PiggyOfferTierData tier;
    if (G::piggyService->GetPiggyAndTier(current, tier) && tier.ProductId == shortId) {
      return Purchase{.ProductId = productId,
                      .Items = {{CurrencyType::Gems, G::piggyService->PotAnOrderPays(), 0}},
                      .Source = IapSourceReason::PIGGY,
                      .OfferId = piggy->OfferId,
                      .Tier = tier.TierIdx};
    }
    const auto pot = std::ranges::find(piggy->Tiers, shortId, &PiggyOfferTierData::ProductId);
    if (pot != piggy->Tiers.end()) {
      return Purchase{.ProductId = productId,
                      .Items = {{CurrencyType::Gems, pot->MinGems, 0}},
                      .OfferId = piggy->OfferId,
                      .Tier = pot->TierIdx};
    }
  }

  ChainedOfferManager& chain = *G::ChainedOfferManager;
  if (ChainedOfferData data; chain.GetChainedOfferData(data)) {
    const int onOffer = chain.chainedOfferUserData().currTierIdx;
    const bool stepOnOffer = chain.IsChainedOfferActive() && onOffer >= 0 && onOffer < std::ssize(data.Tiers) &&
                             data.Tiers[onOffer].ProductId == shortId;
    const auto step =
        stepOnOffer ? data.Tiers.begin() + onOffer : std::ranges::find(data.Tiers, shortId, &OfferTierData::ProductId);
    if (step != data.Tiers.end()) {
      return Purchase{.ProductId = productId,
                      .Items = Serializable(step->FirstItems()),
                      .Source = IapSourceReason::CHAINED_OFFER,
                      .OfferId = data.OfferId,
                      .Tier = static_cast<int32_t>(step - data.Tiers.begin())};
    }
  }

  // A weekly sale's product is its sale's, whether the sale runs or not: one that ended while its order waited still
  // brings the tier that was paid for.
  if (const ScheduledOfferProduct sale = G::liveEventManager->GetScheduledOfferData(shortId); sale.offer) {
    return Purchase{.ProductId = productId,
                    .Items = Serializable(sale.offer->Tiers.at(sale.tierIndex).FirstItems()),
                    .Source = IapSourceReason::SCHEDULED_OFFER,
                    .OfferId = sale.offer->OfferId,
                    .Tier = sale.tierIndex};
  }
  return std::nullopt;
}

}  // namespace

bool BringsItsOffersGoods(ProductType type) {
  return type == ProductType::SpecialOffer || type == ProductType::TieredOffer || type == ProductType::ChainedOffer ||
         type == ProductType::ScheduledOffer;
}

std::vector<Purchase> WhatItMaySell(const std::string& productId) {
  const std::string shortId = ShopData::ShortId(productId);
  const std::string fullId = ShopData::FullId(productId);
  if (auto owned = SoldByItsOwner(fullId, shortId)) return {std::move(*owned)};

  const std::optional<CommerceTarget> target = G::commerceService->GetIapCommerceTarget(fullId);
  if (!target || !BringsItsOffersGoods(target->type)) {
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
  std::ranges::move(OffersThatSell(fullId), std::back_inserter(sold));
  if (sold.empty()) sold.push_back({.ProductId = fullId});
  return sold;
}

std::vector<Purchase> OffersThatSell(const std::string& productId) {
  const std::string shortId = ShopData::ShortId(productId);
  std::vector<Purchase> sold;
  const auto tiersOf = [&](const ISpecialOffer& offer) {
    const std::vector<OfferTierData>& tiers = offer.GetTiers();
    for (int tier = 0; tier < std::ssize(tiers); ++tier) {
      if (tiers[tier].ProductId != shortId) continue;
      std::vector<CurrencyItems> items;
      OfferHandler::ConvertItems(tiers[tier].Containers, items);
      sold.push_back({.ProductId = ShopData::FullId(productId),
                      .Items = Serializable(items),
                      .Source = G::offerHandler->PurchaseReason(offer.GetOfferId(), false).Source,
                      .OfferId = offer.GetOfferId(),
                      .Tier = tier});
    }
  };
  const auto tiersOfEach = [&](std::vector<SpecialOfferData> offers) {
    std::ranges::stable_partition(
        offers, [](const SpecialOfferData& offer) { return !G::specialOfferService->IsSoldOut(offer); });
    for (const SpecialOfferData& offer : offers) tiersOf(offer);
  };
  std::vector<SpecialOfferData> running;
  G::specialOfferService->GetAllActiveOffers(running);
  tiersOfEach(std::move(running));
  // The customers offer is sold around a near miss, never among the active offers.
  if (const auto customers = G::specialOfferService->outOfCustomers) tiersOf(*customers);
  if (sold.empty()) tiersOfEach(G::specialOfferService->cachedOffers);
  return sold;
}

namespace {

// What a request's id carries follows its last mark; a plain id carries nothing.
constexpr char kCarries = '#';

std::string_view CarriedBy(std::string_view requestId) {
  const size_t mark = requestId.rfind(kCarries);
  return mark == std::string_view::npos ? std::string_view() : requestId.substr(mark + 1);
}

}  // namespace

std::string_view OwnId(std::string_view requestId) { return requestId.substr(0, requestId.rfind(kCarries)); }

Purchase WhatItSells(const std::string& productId, std::string_view requestId) {
  Purchase sold = WhatItMaySell(productId).front();
  CountForWhatTheIdCarries(sold, requestId);
  return sold;
}

void CountForWhatTheIdCarries(Purchase& sold, std::string_view requestId) {
  sold.RequestId = requestId;
  const std::string_view carried = CarriedBy(requestId);
  if (sold.Source == IapSourceReason::SCHEDULED_OFFER) {
    if (sold.SaleRun.empty()) sold.SaleRun = carried;
  } else if (HoldsTheEventSpasManager(sold.Items) && sold.Event.empty()) {
    sold.Event = carried;
  }
}

void NameWhatItCountsFor(Purchase& record) {
  if (record.Source == IapSourceReason::SCHEDULED_OFFER)
    record.SaleRun = G::liveEventManager->GetScheduledOfferUniqueId(ShopData::ShortId(record.ProductId));
  if (HoldsTheEventSpasManager(record.Items)) record.Event = G::timeLimitedSpaManager->currentEventBundleId();
}

std::string IdCarrying(std::string requestId, const Purchase& record) {
  const std::string& carried = !record.SaleRun.empty() ? record.SaleRun : record.Event;
  return carried.empty() ? requestId : fmt::format("{}{}{}", requestId, kCarries, carried);
}

bool HoldsTheEventSpasManager(const std::vector<SerializablePlayerCurrency>& items) {
  return std::ranges::count(items, CurrencyType::PremiumManagerTLS, &SerializablePlayerCurrency::Type) > 0;
}

bool SaysWhatItBrings(const Purchase& record) {
  // A sale's record names the run that its order counts for, which its product does not: without the record the order
  // would count for the run standing as it comes, which may be a later one, whose product it would take.
  if (!record.SaleRun.empty()) return false;
  const std::vector<Purchase> sold = WhatItMaySell(record.ProductId);
  // Where the source is the owner's, as the pass's, it is what the order brings; elsewhere it only names a window.
  const auto bringsTheSame = [&](const Purchase& other) {
    using R = IapSourceReason;
    const auto owners = [](const std::string& source) {
      return source == R::SPA_PASS || source == R::PIGGY || source == R::CHAINED_OFFER || source == R::SCHEDULED_OFFER;
    };
    const bool sameOwner = owners(record.Source) || owners(other.Source) ? record.Source == other.Source : true;
    return sameOwner && other.Items == record.Items && other.OfferId == record.OfferId && other.Tier == record.Tier;
  };
  return std::ranges::all_of(sold, bringsTheSame);
}

}  // namespace ProductSales
