/*
 * Builds the default scheduled sales, one wrapper for each of seven sale types. Each sale function
 * lists its segments with their product ids, and Sale combines them with the sale's tiers, so that
 * all segments of a sale offer the same rewards and differ only in id and products. The reward
 * helpers return fresh lists, which can be joined without affecting one another.
 */
#include "offers/config/scheduled_offer_config.h"

namespace {

using enum CurrencyType;
using Rewards = std::vector<SerializablePlayerCurrency>;

// A discount of 0 means that none is stated: the tier's JSON is then an empty object.
struct SaleTier {
  Rewards rewards;
  int discount = 0;
};

// Every segment gets the same tiers, at its own prices.
struct SaleSegment {
  // Not unique within a sale: several rows may share an id, as 916 does in BuyOneGetTwo, and each
  // row still becomes a segment of its own. A lookup by id alone can match more than one.
  int64_t id;
  // One product for each tier, in the order of the sale's tiers.
  std::vector<const char*> productByTier;
};

ScheduledOfferSegmentWrapper Sale(ScheduledOfferType type, const std::vector<SaleTier>& tiers,
                                  const std::vector<SaleSegment>& segments) {
  constexpr int64_t kVersion = 1111;
  constexpr char kExtraData[] = R"({"Type": 12,"Theme": "scheduledOffer","DisplayType": 1})";
  ScheduledOfferSegmentWrapper sale{EnumName(type)};
  for (const SaleSegment& segment : segments) {
    std::vector<OfferTier> sold;
    for (const SaleTier& tier : tiers) {
      // The number of tiers sold so far is the index of the current one. In segment 927 the third
      // tier finds two already there and takes entry 2, giving "weeklysales.ps3.01.249". A segment
      // with fewer products than the sale has tiers throws std::out_of_range; surplus products are
      // ignored.
      const std::string productId = fmt::format("weeklysales.{}", segment.productByTier.at(sold.size()));
      sold.push_back(
          {productId, tier.rewards, tier.discount ? fmt::format(R"({{"Discount":{}}})", tier.discount) : "{}"});
    }
    sale.scheduledOfferSegments.push_back({segment.id, kVersion, type, std::move(sold), kExtraData});
  }
  return sale;
}

// Takes the first list by value, so the caller's own stays as it was. Equal currencies are not
// merged.
Rewards Joined(Rewards first, const Rewards& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Rewards Boosters() { return {{BoostStationSpeed, 3}, {MoreTime, 3}, {MoreCustomers, 3}, {BoostCoins, 3}}; }

Rewards GemsAndBoosters() { return Joined({{Gems, 300}}, Boosters()); }

ScheduledOfferSegmentWrapper BuyOneGetTwo() {
  const std::vector<SaleSegment> segments = {
      {912, {"b1g2.01.199"}},  {913, {"b1g2.02.399"}},   {914, {"b1g2.03.599"}},
      {915, {"b1g2.04.899"}},  {916, {"b1g2.05.1299"}},  {916, {"b1g2.06.1999"}},
      {916, {"b1g2.07.3499"}}, {916, {"b1g2.008.6499"}}, {916, {"b1g2.09.8999"}},
  };
  // A single tier holding the set twice: ten entries, with 300 Gems listed two times rather than
  // 600 once.
  return Sale(ScheduledOfferType::BuyOneGetTwo, {{Joined(GemsAndBoosters(), GemsAndBoosters())}}, segments);
}

ScheduledOfferSegmentWrapper BoosterPack() {
  const std::vector<SaleSegment> segments = {
      {917, {"bp.01.199"}},  {918, {"bp.02.399"}},  {918, {"bp.03.599"}},  {918, {"bp.04.899"}},  {918, {"bp.05.1299"}},
      {918, {"bp.06.1999"}}, {919, {"bp.07.3499"}}, {920, {"bp.08.6499"}}, {921, {"bp.09.8999"}},
  };
  return Sale(ScheduledOfferType::BoosterPack, {{Boosters(), 20}}, segments);
}

ScheduledOfferSegmentWrapper FlashSale() {
  const std::vector<SaleSegment> segments = {
      {922, {"fs.01.299"}},  {923, {"fs.02.499"}},  {923, {"fs.03.699"}},  {923, {"fs.04.999"}},  {923, {"fs.05.1499"}},
      {923, {"fs.06.2499"}}, {924, {"fs.07.4999"}}, {925, {"fs.08.7499"}}, {926, {"fs.09.9999"}},
  };
  // From the outside in, the braces are the list of tiers, its one tier, and that tier's rewards,
  // followed by the discount of 80.
  return Sale(ScheduledOfferType::FlashSale, {{{{Coins, 30000}, {Gems, 300}}, 80}}, segments);
}

ScheduledOfferSegmentWrapper ProgressiveSale() {
  const std::vector<SaleSegment> segments = {
      {927, {"ps1.01.249", "ps2.01.249", "ps3.01.249"}},    {928, {"ps1.02.449", "ps2.02.449", "ps3.02.449"}},
      {928, {"ps1.03.649", "ps2.03.649", "ps3.03.649"}},    {928, {"ps1.04.899", "ps2.04.899", "ps3.04.899"}},
      {928, {"ps1.05.1399", "ps2.05.1399", "ps3.05.1399"}}, {928, {"ps1.06.2199", "ps2.06.2199", "ps3.06.2199"}},
      {929, {"ps1.07.2999", "ps2.07.2999", "ps3.07.2999"}}, {930, {"ps1.08.6499", "ps2.08.6499", "ps3.08.6499"}},
      {931, {"ps1.09.9499", "ps2.09.9499", "ps3.09.9499"}},
  };
  // Each step saves more than the one before; a step is never free, since each one is sold at its own price.
  return Sale(ScheduledOfferType::ProgressiveSale,
              {{GemsAndBoosters(), 20}, {GemsAndBoosters(), 50}, {GemsAndBoosters(), 60}}, segments);
}

ScheduledOfferSegmentWrapper UpSell() {
  const std::vector<SaleSegment> segments = {
      {932, {"upsell.01.349"}},  {933, {"upsell.01.549"}},  {933, {"upsell.03.799"}},
      {933, {"upsell.04.1199"}}, {933, {"upsell.05.1799"}}, {933, {"upsell.06.2999"}},
      {934, {"upsell.07.5999"}}, {935, {"upsell.08.8999"}}, {936, {"upsell.09.9999"}},
  };
  return Sale(ScheduledOfferType::UpSell, {{GemsAndBoosters(), 80}}, segments);
}

ScheduledOfferSegmentWrapper BuyAll() {
  const Rewards first = {{Gems, 500}, {MoreTime, 3}, {MoreCustomers, 3}, {BoostStationSpeed, 3}};
  const Rewards second = {{Gems, 500}, {BoostCoins, 3}, {MoreCustomers, 3}, {BoostStationSpeed, 3}};
  const std::vector<SaleSegment> segments = {
      {937, {"ba1.01.199", "ba2.01.199", "ba3.01.299"}},      {938, {"ba1.02.399", "ba2.02.399", "ba3.02.599"}},
      {938, {"ba1.03.599", "ba2.03.599", "ba3.03.799"}},      {938, {"ba1.04.899", "ba2.04.899", "ba3.04.1299"}},
      {938, {"ba1.05.1299", "ba2.05.1299", "ba3.05.1999"}},   {938, {"ba1.06.1999", "ba2.06.1999", "ba3.06.2999"}},
      {939, {"ba1.07.2499", "ba2.07.2499", "ba3.07.3999"}},   {940, {"ba1.08.6499", "ba2.08.6499", "ba3.08.8999"}},
      {941, {"ba1.09.7999", "ba2.09.7999", "ba3.09.119.99"}},
  };
  // The last tier holds everything from the other two, eight entries with the second tier's
  // rewards in front. Only the first tier states a discount.
  return Sale(ScheduledOfferType::BuyAll, {{first, 80}, {second}, {Joined(second, first)}}, segments);
}

ScheduledOfferSegmentWrapper PopcornSale() {
  const std::vector<SaleSegment> segments = {
      {942, {"pc1.01.199", "pc2.01.199", "pc3.03.349"}},    {943, {"pc1.02.399", "pc2.02.599", "pc3.02.699"}},
      {943, {"pc1.03.599", "pc2.03.899", "pc3.03.999"}},    {943, {"pc1.04.799", "pc2.04.1099", "pc3.04.1199"}},
      {943, {"pc1.05.999", "pc2.05.1499", "pc3.05.1699"}},  {943, {"pc1.06.1999", "pc2.06.2999", "pc3.06.3299"}},
      {944, {"pc1.07.2499", "pc2.07.4999", "pc3.07.5499"}}, {945, {"pc1.08.5999", "pc2.08.8999", "pc3.08.9999"}},
      {946, {"pc1.09.5999", "pc2.09.8999", "pc3.09.9999"}},
  };
  // The three tiers give the same boosters, and only the last states a discount.
  return Sale(ScheduledOfferType::PopcornSale, {{Boosters()}, {Boosters()}, {Boosters(), 20}}, segments);
}

}  // namespace

// A new sale needs its function added to this list as well, or it does not reach the
// configuration.
ScheduledOfferConfig ScheduledOfferConfig::GetDefault() {
  return {.scheduledOfferSegmentWrappers = {BuyOneGetTwo(), BoosterPack(), FlashSale(), ProgressiveSale(), UpSell(),
                                            BuyAll(), PopcornSale()}};
}
