/*
 * Checks the built-in offer catalogue and the functions that generate manager offers, without
 * starting the game. Most tests build a fresh catalogue with GetDefault and compare products,
 * tiers and saved texts with literal values, so a deliberate catalogue change needs the matching
 * literal changed too. The generator tests call the pack and bundle functions directly and look at
 * the order of tiers and of the items within them. The last tests cover staging and appending
 * offers, refreshing them, and the store product record.
 */
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "offers/config/iap_config.h"
#include "offers/config/offer_config.h"

namespace {

// The result points into the given config, so the config must outlive it; a temporary passed here
// would leave the reference dangling. An unknown id throws, which fails the test with the id in
// its message instead of dereferencing end().
const Offer& Find(const OfferConfig& config, int64_t id) {
  const auto found = std::ranges::find(config.offers, id, &Offer::Id);
  if (found == config.offers.end()) throw std::out_of_range(fmt::format("no offer {}", id));
  return *found;
}

// The managers of each tier, as "123 12 13 23".
std::string ManagersByTier(const Offer& offer) {
  std::vector<std::string> tiers;
  for (const OfferTier& tier : offer.Tiers) {
    // The entry is added before its items are read, so a tier without a PremiumManager still takes
    // a place in the joined text. PremiumManagerTLS items are not listed.
    tiers.emplace_back();
    for (const auto& item : tier.Items) {
      if (item.Type == CurrencyType::PremiumManager) tiers.back() += std::to_string(item.TargetId);
    }
  }
  return Join(tiers, " ");
}

}  // namespace

TEST(OfferConfigTest, EachCallBuildsItsOwnCatalogue) {
  OfferConfig first = OfferConfig::GetDefault();
  const OfferConfig second = OfferConfig::GetDefault();
  ASSERT_EQ(first.offers.size(), 66u);
  EXPECT_TRUE(first.offersToCopy.empty());
  // If both calls shared storage, the 1 written here would also show in the second catalogue in
  // place of 3400.
  first.offers[0].Tiers[0].Items[0].Amount = 1;
  EXPECT_EQ(second.offers[0].Tiers[0].Items[0].Amount, 3400);
}

// Two offers may share a product, as 901 and 993 do. Offer 909 starts with free steps and still
// carries a store product as its type.
TEST(OfferConfigTest, AnOfferIsSoldUnderItsFirstProduct) {
  const OfferConfig config = OfferConfig::GetDefault();
  for (const auto& [id, product] : std::vector<std::pair<int64_t, std::string>>{{901, "premium_manager_a"},
                                                                                {993, "premium_manager_a"},
                                                                                {994, "discoffer1"},
                                                                                {985, "manager_pack"},
                                                                                {1011, "tls_discoffer1"},
                                                                                {909, "chain_offer_1"},
                                                                                {814, "offer21"},
                                                                                {991, "tls_iap1.199"},
                                                                                {910, "offer14"},
                                                                                {1016, "tls_discoffer3"}}) {
    EXPECT_EQ(Find(config, id).offerType, product) << id;
  }
}

// The texts are compared as they stand: servers and old saves hold them byte for byte.
TEST(OfferConfigTest, ExtraDataKeepsItsExactSpacing) {
  const OfferConfig config = OfferConfig::GetDefault();
  EXPECT_EQ(Find(config, 902).ExtraData, R"({"Type": 9,"Theme": "premiumManager","DisplayType": 5})");
  EXPECT_EQ(Find(config, 1011).ExtraData, R"({"Type": 15,"Theme": "premiumManagerDiscounted","DisplayType": 5})");
  EXPECT_EQ(Find(config, 987).ExtraData, R"({"Type": 11,"Theme": "premiumManager","DisplayType": 5})");
  EXPECT_EQ(Find(config, 180).ExtraData, R"({"Type": 2, "Theme": "wellness", "DisplayType": 2, "ShowDuration": true})");
  EXPECT_EQ(Find(config, 180).Tiers[0].ExtraData, R"({"Discount":66.6,"MaxPurchases":1})");
  EXPECT_EQ(Find(config, 182).Tiers[0].ExtraData, R"({"Discount":11.1,"MaxPurchases":1})");
  // Adjacent raw literals join into one string with nothing between them, so the space that
  // follows a comma must stand inside the piece before the break.
  EXPECT_EQ(Find(config, 814).Tiers[4].ExtraData,
            R"({"CollectDuration": 86400, "Discount": 2, "StartingGems": 80, "GemsPerVictory": 12, )"
            R"("LastChanceDuration": 3600, "ReappearTimeout": 3600, "TierIdx": 4, "DynamicPiggyTier": 2, )"
            R"("IconTierIdx": 0})");
  EXPECT_EQ(Find(config, 909).ExtraData,
            R"({"Type": 10,"DisplayType": 1,"SubLevelUnlock": 1,"OfferDuration": 604800,"RecurrenceValue": 99,)"
            R"("ConversionTier": 2,"ConversionRecurrencePeriod": 5})");
  // The default catalogue carries its end date only as text; the parsed ValidUntil stays empty.
  for (const Offer& offer : config.offers) {
    EXPECT_EQ(offer.validUntilDate, "9999-12-31T00:00:00.000Z") << offer.Id;
    EXPECT_FALSE(offer.ValidUntil) << offer.Id;
  }
}

TEST(OfferConfigTest, TheSavedFormKeepsFractionsInTheirShortestForm) {
  const OfferConfig config = OfferConfig::GetDefault();
  const std::string text = ToJson(config);
  EXPECT_TRUE(Contains(text, R"("gemsDollarValueToUnlockHighTierGems":9.99,)")) << text.substr(0, 400);
  const auto back = FromJson<OfferConfig>(text);
  ASSERT_TRUE(back);
  // Comparing the text written a second time covers every saved field and catches a fraction that
  // changes on the way through.
  EXPECT_EQ(ToJson(*back), text);
}

TEST(OfferConfigTest, AManagerPackSellsForGemsAloneAndWithExtras) {
  const Offer pack = OfferConfig::GeneratePremiummanagerPackOfferConfig(
      5, 6, 70, 3, {{CurrencyType::Coins, 400}, {CurrencyType::Gems, 400}}, false, false);
  ASSERT_EQ(pack.Tiers.size(), 3u);
  EXPECT_EQ(pack.Tiers[0].ProductId, "");
  EXPECT_EQ(pack.Tiers[0].ExtraData, R"({"MaxPurchases":999,"TierCost":300})");
  EXPECT_EQ(pack.Tiers[1].ProductId, "premium_manager_a");
  EXPECT_EQ(pack.Tiers[2].ProductId, "manager_pack_a");
  // The two extras come first and the manager last, hence index 2. A bundle puts its managers
  // ahead of the extras.
  ASSERT_EQ(pack.Tiers[2].Items.size(), 3u);
  EXPECT_EQ(pack.Tiers[2].Items[0].Type, CurrencyType::Coins);
  EXPECT_EQ(pack.Tiers[2].Items[2].Type, CurrencyType::PremiumManager);
  EXPECT_EQ(pack.Tiers[2].Items[2].TargetId, 3);
  EXPECT_EQ(pack.unlockLevel, 70);

  const Offer tls = OfferConfig::GeneratePremiummanagerPackOfferConfig(5, 6, 11, 1, {}, true, false);
  EXPECT_EQ(tls.Tiers[1].ProductId, tls.Tiers[2].ProductId);
  EXPECT_EQ(tls.Tiers[0].Items[0].Type, CurrencyType::PremiumManagerTLS);
}

// With n managers there are 2^n - n - 1 groups of two or more: none for one manager, 1 for two, 4
// for three, 11 for four.
TEST(OfferConfigTest, ABundleHasATierForEachGroupOfTwoOrMore) {
  using Managers = std::vector<int>;
  const struct {
    Managers managers;
    std::string tiers;
  } kCases[] = {
      {{7}, ""},
      {{1, 2}, "12"},
      {{1, 2, 3}, "123 12 13 23"},
      {{4, 5, 6, 7}, "4567 456 457 467 567 45 46 47 56 57 67"},
      // Most managers first, and the managers as they were given, not as they number.
      {{7, 4, 6, 5}, "7465 746 745 765 465 74 76 75 46 45 65"},
  };
  for (const auto& [managers, tiers] : kCases) {
    const Offer bundle = OfferConfig::GeneratePremiumManagerBundleOfferConfig(1, 1, 1, managers, {}, false, false);
    EXPECT_EQ(ManagersByTier(bundle), tiers);
  }
  const Offer five = OfferConfig::GeneratePremiumManagerBundleOfferConfig(1, 1, 1, {1, 2, 3, 4, 5}, {}, false, false);
  // The product goes by the size of the group: all five have none, the first group of four has
  // offer13, and the last tier, a pair, has offer15.
  EXPECT_EQ(five.Tiers[0].ProductId, "");
  EXPECT_EQ(five.Tiers[1].ProductId, "offer13");
  EXPECT_EQ(five.Tiers.back().ProductId, "offer15");

  const Offer tls =
      OfferConfig::GeneratePremiumManagerBundleOfferConfig(1, 1, 1, {1, 2, 3}, {{CurrencyType::Gems, 400}}, true, true);
  EXPECT_EQ(ManagersByTier(tls), "123 12 13 23");
  const auto& items = tls.Tiers[0].Items;
  // Five items: managers 1, 2 and 3, then one PremiumManagerTLS for manager 1, then the gems.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[3].Type, CurrencyType::PremiumManagerTLS);
  EXPECT_EQ(items[3].TargetId, 1);
  EXPECT_EQ(items[4].Type, CurrencyType::Gems);
  EXPECT_EQ(tls.Tiers[0].ProductId, "tls_discoffer3");
  EXPECT_EQ(tls.Tiers[0].ExtraData, R"({"Discount":66,"MaxPurchases":1})");
}

TEST(OfferConfigTest, TheDiscountedManagersAreStagedAndAppended) {
  OfferConfig config = OfferConfig::GetDefault();
  // Cutting the 66 offers to 40 drops the last 26, ids 994 to 1019. Staging must come before
  // applying, which appends the staged offers and empties the list, so the whole catalogue matches
  // the default again, order included.
  config.offers.resize(40);
  config.SetOfferToCopy();
  ASSERT_EQ(config.offersToCopy.size(), 26u);
  EXPECT_EQ(config.offersToCopy.front().Id, 994);
  EXPECT_EQ(config.offersToCopy.back().Id, 1019);
  config.ApplyOffersToCopy();
  EXPECT_TRUE(config.offersToCopy.empty());
  EXPECT_EQ(ToJson(config.offers), ToJson(OfferConfig::GetDefault().offers));
}

TEST(OfferConfigTest, RefreshingKeepsWhatTheReaderParsed) {
  OfferConfig config = OfferConfig::GetDefault();
  config.offers[0].ValidUntil = DateTime::FromDate(2030, 1, 1);
  // An emptied type shows that the refresh fills it in again, while the date set above must
  // survive the same call.
  config.offers[0].offerType.clear();
  config.RefreshOffers();
  EXPECT_EQ(config.offers[0].ValidUntil, DateTime::FromDate(2030, 1, 1));
  EXPECT_EQ(config.offers[0].offerType, "offer04");
}

TEST(OfferConfigTest, AStoreProductRecordNamesItsKind) {
  const IAPConfig config("gem01", "gem01.sale", StoreProductType::NonConsumable, 100, 0, 0, 20);
  EXPECT_EQ(config.engineIapType, "NonConsumable");
  EXPECT_EQ(config.saleTag, "None");
  EXPECT_FALSE(config.isDiscount || config.isLiveOps);
  IAPConfig copy;
  copy.DeepCopy(config);
  // Comparing the JSON covers each saved field of the copy without naming them one by one.
  EXPECT_EQ(ToJson(copy), ToJson(config));
  EXPECT_TRUE(IAPConfig::GetDefault(StorePlatform::Android).empty());
  EXPECT_TRUE(IAPConfig::GetDefault(StorePlatform::IPhone).empty());
}
