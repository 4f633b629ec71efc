// The built-in weekly sales: seven formats for nine spending segments each.
#include <gtest/gtest.h>

#include "offers/config/scheduled_offer_config.h"
#include "offers/special_offer_data.h"

TEST(ScheduledOfferConfigTest, SevenFormatsOfNineSegmentsEachReadWithTheirFullTiers) {
  const ScheduledOfferConfig config = ScheduledOfferConfig::GetDefault();
  ASSERT_EQ(config.scheduledOfferSegmentWrappers.size(), 7u);
  const size_t tiersByFormat[] = {1, 1, 1, 3, 1, 3, 3};
  size_t segments = 0, tiers = 0, rewards = 0;
  for (size_t format = 0; format < 7; ++format) {
    const auto& sale = config.scheduledOfferSegmentWrappers[format];
    SCOPED_TRACE(sale.offerName);
    ASSERT_EQ(sale.scheduledOfferSegments.size(), 9u);
    for (const ScheduledOfferSegment& segment : sale.scheduledOfferSegments) {
      EXPECT_EQ(ToInt(segment.ScheduledOfferType), format + 1);
      // Every tier's extra data reads, "{}" as no discount, limit or cost, so the segment keeps all its tiers.
      EXPECT_EQ(OfferTierData::FromTiers(segment.Tiers).size(), tiersByFormat[format]);
      ++segments;
      tiers += segment.Tiers.size();
      for (const OfferTier& tier : segment.Tiers) rewards += tier.Items.size();
    }
  }
  EXPECT_EQ(segments, 63u);
  EXPECT_EQ(tiers, 117u);
  EXPECT_EQ(rewards, 576u);

  const ScheduledOfferSegment& flashSale = config.scheduledOfferSegmentWrappers[2].scheduledOfferSegments[4];
  EXPECT_EQ(flashSale.Id, 923);
  EXPECT_EQ(flashSale.Tiers[0].ProductId, "weeklysales.fs.05.1499");
  EXPECT_EQ(flashSale.ExtraData, R"({"Type": 12,"Theme": "scheduledOffer","DisplayType": 1})");
}

// A tag reads what the player saves on a sold tier: something below the whole price, and more at each later step
// of the progressive sale.
TEST(ScheduledOfferConfigTest, EveryDiscountIsBelowTheWholePriceAndTheProgressiveStepsSaveMore) {
  const ScheduledOfferConfig config = ScheduledOfferConfig::GetDefault();
  for (const auto& sale : config.scheduledOfferSegmentWrappers) {
    SCOPED_TRACE(sale.offerName);
    for (const ScheduledOfferSegment& segment : sale.scheduledOfferSegments) {
      const std::vector<OfferTierData> tiers = OfferTierData::FromTiers(segment.Tiers);
      for (const OfferTierData& tier : tiers) {
        EXPECT_GE(tier.Discount, 0);
        EXPECT_LT(tier.Discount, 100) << tier.ProductId;
      }
      if (segment.ScheduledOfferType != ScheduledOfferType::ProgressiveSale) continue;
      ASSERT_EQ(tiers.size(), 3u);
      // 20 and 50 as designed; the last step, sold at its own price, saves 60 rather than reading -100 %.
      EXPECT_EQ(tiers[0].Discount, 20);
      EXPECT_EQ(tiers[1].Discount, 50);
      EXPECT_EQ(tiers[2].Discount, 60);
    }
  }
}
