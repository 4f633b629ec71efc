// Which offers are active for the player, which manager comes next, and how purchases are counted.
#include "offers/special_offer_service.h"
#include <gmock/gmock.h>
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "framework/time_manager.h"
#include "offers/config/offer.h"
#include "offers/offer_purchase_service.h"
#include "offers/raw_offer_data_provider.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/more_customers_special_offer.h"

namespace {

using enum CurrencyType;

// Defaults let a test spell out just the fields it is about. The tests fill it by position, so a
// new field belongs at the end; one put in the middle would shift the values after it.
struct Listing {
  int64_t id;
  OccasionType type;
  std::string theme = "pack01";
  // JSON text of the tier, where a test puts a purchase limit or a discount; "{}" sets neither.
  std::string tierExtra = "{}";
  std::vector<SerializablePlayerCurrency> items = {{Gems, 100}};
  // Below the 30 the fixture starts at, so a listing is unlocked unless a test raises this.
  int unlockLevel = 1;
  int displayType = 2;
  std::string product = "offer01";
};

// Builds an offer with a single tier and an end date far ahead, so that expiry never decides a
// test. Doubled braces in the format string print as single ones, giving for example {"Type": 3,
// "Theme": "pack01", "DisplayType": 2} for a type whose number is 3.
Offer MakeOffer(const Listing& listing) {
  Offer offer{.Id = listing.id,
              .validUntilDate = "9999-12-31T00:00:00.000Z",
              .Tiers = {{listing.product, listing.items, listing.tierExtra}},
              .ExtraData = fmt::format(R"({{"Type": {}, "Theme": "{}", "DisplayType": {}}})", ToInt(listing.type),
                                       listing.theme, listing.displayType),
              .unlockLevel = listing.unlockLevel};
  // The type is handed over just as a number inside ExtraData, so this has to follow the filling
  // of that text.
  offer.RefreshOfferType();
  return offer;
}

class SpecialOfferServiceTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 30);
    Play("until playButton");
  }

  // Replaces the whole configuration, so an offer left out of the list is gone afterwards; the
  // pruning test relies on that. The wait lets the provider finish before a test asks the service.
  static void Refresh(const std::vector<Listing>& listings) {
    auto& offers = G::gameConfig->offerConfig.offers;
    offers.clear();
    for (const Listing& listing : listings) offers.push_back(MakeOffer(listing));
    Await(G::rawOfferDataProvider->RefreshOccasionData());
  }
  // Keeps the order in which the service returns the offers, since several tests check that order
  // and not just the set.
  static std::vector<int64_t> ActiveIds() {
    std::vector<SpecialOfferData> active;
    G::specialOfferService->GetAllActiveOffers(active);
    std::vector<int64_t> ids;
    for (const auto& offer : active) ids.push_back(offer.OfferId);
    return ids;
  }
  static SpecialOfferService& Service() { return *G::specialOfferService; }
  static OfferPurchaseService& Purchases() { return *G::offerPurchaseService; }
};

TEST_F(SpecialOfferServiceTest, OneStarterAtATimeTheLowestIdAfterTheRest) {
  // Listed out of order on purpose: 180 wins over 181 by its lower id and still comes after the
  // regular 140. Offer 150 drops out because it unlocks at 99 while the player is at 30.
  Refresh({{181, OccasionType::Starter, "luxury"},
           {180, OccasionType::Starter, "luxury"},
           {140, OccasionType::Regular},
           {150, OccasionType::Regular, "pack02", "{}", {{Gems, 1}}, 99}});
  EXPECT_THAT(ActiveIds(), testing::ElementsAre(140, 180));
  // The empty theme matches any starter offer when asking whether one runs, but only an empty theme for its product.
  EXPECT_TRUE(Service().HasActiveOfferByType(OccasionType::Starter, ""));
  EXPECT_EQ(Service().GetActiveSpecialOfferProductID(OccasionType::Starter, ""), "");
  EXPECT_EQ(Service().GetActiveSpecialOfferProductID(OccasionType::Starter, "luxury"), "offer01");
}

TEST_F(SpecialOfferServiceTest, TheWellnessAndNoAdsOffersWaitForTheFirstInterstitial) {
  Refresh({{1, OccasionType::Starter, "wellness"}, {2, OccasionType::NoAds, "ads"}, {3, OccasionType::Regular}});
  // The counter changes between the two checks without a refresh, so the service has to look at it
  // each time it is asked.
  G::userData->AdData.InterstitialAdsTotal = 0;
  EXPECT_THAT(ActiveIds(), testing::ElementsAre(3));
  G::userData->AdData.InterstitialAdsTotal = 1;
  // The lobby's badge of the regular offer started its time at the refresh, so it ends first.
  EXPECT_THAT(ActiveIds(), testing::ElementsAre(3, 2, 1));
}

TEST_F(SpecialOfferServiceTest, OnlyOneKindOfTimedNoAdsOfferIsEverSold) {
  // Set to 1 so that waiting for a first interstitial cannot be the reason an offer is absent; the
  // configuration flag alone decides between the two.
  G::userData->AdData.InterstitialAdsTotal = 1;
  Refresh({{1, OccasionType::TemporaryNoAds, "ads"}, {2, OccasionType::ProgressiveNoAds, "ads"}});
  auto& progressive = G::gameConfig->progressiveNoAdsConfig.useProgressiveSystem;
  progressive = true;
  EXPECT_THAT(ActiveIds(), testing::ElementsAre(2));
  progressive = false;
  EXPECT_THAT(ActiveIds(), testing::ElementsAre(1));
}

TEST_F(SpecialOfferServiceTest, ALimitedTierStopsTheOfferOnceBought) {
  // Offer 7 allows one purchase and is gone after one. Offer 8 has limit 0, which means no limit,
  // and stays after two.
  Refresh({{7, OccasionType::Regular, "pack01", R"({"MaxPurchases":1})"},
           {8, OccasionType::Regular, "pack01", R"({"MaxPurchases":0})"}});
  Purchases().IncreaseOfferPurchaseAmount(7, "offer01");
  Purchases().IncreaseOfferPurchaseAmount(8, "offer01");
  Purchases().IncreaseOfferPurchaseAmount(8, "offer01");
  EXPECT_THAT(ActiveIds(), testing::ElementsAre(8));
  EXPECT_TRUE(Service().HaveActiveSpecialOffers());
}

// An offer is sold out once what is counted of it reaches its first tier's limit, where that is not 0, and one whose
// limit is below 0 sells nothing: the active offers, the question whether any offer is left on sale and the shop's
// question of an offer on sale give one answer, the shop's counting also the orders yet to come of the offer, an
// earlier version's record, which names no offer, among them, and not those of another offer.
TEST_F(SpecialOfferServiceTest, AnOfferIsSoldOutOnceItsFirstTiersLimitIsReached) {
  struct Case {
    int limit, bought, awaited, awaitedUnnamed;
    bool active, onSale;
  };
  // The two answers part where orders are still awaited. With limit 2, one bought and one awaited,
  // the offer is active because 1 is below 2, but not on sale in the shop because 1 + 1 reaches 2.
  // With limit 0, three bought and one awaited change nothing.
  const Case cases[] = {
      {0, 3, 1, 0, true, true},  {1, 0, 0, 0, true, true},   {1, 0, 1, 0, true, false},
      {1, 0, 0, 1, true, false}, {1, 1, 0, 0, false, false}, {2, 1, 0, 0, true, true},
      {2, 1, 1, 0, true, false}, {2, 3, 0, 0, false, false}, {-1, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        fmt::format("limit {}, {} bought, {} awaited, {} unnamed", c.limit, c.bought, c.awaited, c.awaitedUnnamed));
    // The counts live in the save and would add up from one case to the next.
    G::userData->IapData.OfferPurchaseData.clear();
    Refresh({{7, OccasionType::Regular, "pack01", fmt::format(R"({{"MaxPurchases":{}}})", c.limit)}});
    for (int i = 0; i < c.bought; ++i) Purchases().IncreaseOfferPurchaseAmount(7, "offer01");
    // This order for the same product belongs to offer 8 and is present in each case. Were it
    // counted for offer 7, the case with limit 1 and nothing bought would no longer be on sale.
    std::vector<Purchase> awaited = {{.ProductId = "offer01", .OfferId = 8}};
    for (int i = 0; i < c.awaited; ++i) awaited.push_back({.ProductId = "offer01", .OfferId = 7});
    // The offer id is left unset, which makes this the record that names no offer.
    for (int i = 0; i < c.awaitedUnnamed; ++i) awaited.push_back({.ProductId = "offer01"});
    EXPECT_EQ(ActiveIds() == std::vector<int64_t>{7}, c.active) << "active";
    EXPECT_EQ(Service().HaveActiveSpecialOffers(), c.active) << "any offer left on sale";
    EXPECT_EQ(Service().MayOfferBeHad(7, awaited), c.onSale) << "on sale in the shop";
  }
  // What is asked from no offer, as a pack of the shop, may be had; what is asked from an offer not known may not.
  EXPECT_TRUE(Service().MayOfferBeHad(0, {}));
  EXPECT_FALSE(Service().MayOfferBeHad(9, {})) << "an offer not known";
}

TEST_F(SpecialOfferServiceTest, AnOwnedManagerStaysOnSaleButIsNoLongerProposed) {
  // A limit of 999 keeps the purchase count from ending either offer, so ownership is the one
  // thing that changes below.
  Refresh(
      {{901, OccasionType::PremiumManager, "premiumManager", R"({"MaxPurchases":999})", {{PremiumManager, 1, 1}}, 26},
       {902, OccasionType::PremiumManager, "premiumManager", R"({"MaxPurchases":999})", {{PremiumManager, 1, 2}}, 26}});
  SpecialOfferData next;
  ASSERT_TRUE(Service().GetNextManagerToOffer(false, next));
  EXPECT_EQ(next.OfferId, 901) << "of two managers of one level, the first";

  // Index 1 is the id of the manager that offer 901 sells. The checked access throws if the list
  // has no such entry, instead of writing past its end.
  G::userData->Currencies.PremiumManager.at(1) = 1;
  EXPECT_THAT(ActiveIds(), testing::ElementsAre(901, 902));
  // No manager is proposed now, although the one of 902 is not owned; asked for by its index 2,
  // that manager is still found.
  EXPECT_FALSE(Service().GetNextManagerToOffer(false, next));
  EXPECT_TRUE(Service().GetAvailableManagerByIndex(2, false, next, -1));
  EXPECT_EQ(next.OfferId, 902);
}

TEST_F(SpecialOfferServiceTest, TheCustomersOfferNeedsOneTierAndRunsHalfAnHourWithoutADuration) {
  // The tier holds a gem and no customers, and names no duration, so the 3 customers and the 30
  // minutes expected below are fallbacks. The discount of 40 is read from the tier's JSON.
  Refresh({{60, OccasionType::Customers, "", R"({"Discount":40})", {{Gems, 1}}}});
  // Asserted, because the lines below dereference it.
  ASSERT_NE(Service().outOfCustomers, nullptr);
  EXPECT_EQ(Service().outOfCustomers->CustomerCount, 3);
  EXPECT_EQ(Service().outOfCustomers->Discount, 40);
  EXPECT_EQ(Service().outOfCustomers->Duration, TimeSpan::FromMinutes(30));
  EXPECT_TRUE(ActiveIds().empty()) << "it is never among the active offers";
  EXPECT_NE(Service().GetSpecialOfferById(60), nullptr);

  Offer twoTiers = MakeOffer({61, OccasionType::Customers, "", "{}", {{MoreCustomers, 5}}});
  twoTiers.Tiers.push_back(twoTiers.Tiers[0]);
  // Set by hand because a listing can describe one tier only. The refresh must follow here too,
  // and with two tiers it leaves no customers offer at all.
  G::gameConfig->offerConfig.offers = {twoTiers};
  Await(G::rawOfferDataProvider->RefreshOccasionData());
  EXPECT_EQ(Service().outOfCustomers, nullptr);
}

// The offer of extra customers once read its pack, price and end once a run: a changed configuration showed the old.
TEST_F(SpecialOfferServiceTest, TheCustomersOfferShowsThePackOfTheMomentEachTimeItOpens) {
  // Shows the window, waits for its buy button and returns the texts on screen, so that both
  // openings are read in the same way.
  const auto open = [this] {
    Detach(G::uiRoot->MoreCustomersSpecialOffer.GetWindow()->Show());
    Play("until MoreCustomersSpecialOffer/buyButton\nwait 1");
    return OnScreen::TextsOf(OnScreen::Find("MoreCustomersSpecialOffer"));
  };
  Refresh({{60, OccasionType::Customers, "", R"({"Discount":40})", {{MoreCustomers, 5}}, 1, 2, "offer_customers"}});
  Play("wait 1");
  EXPECT_THAT(open(), testing::AllOf(testing::Contains("x5"), testing::Contains("-40%")));
  Detach(G::uiRoot->MoreCustomersSpecialOffer.GetWindow()->Hide());
  Play("wait 1");
  // Same id and product as before, with the pack changed from 5 to 8 and the discount from 40 to
  // 25. The window was hidden in between, so this checks a second opening and not a live update.
  Refresh({{60, OccasionType::Customers, "", R"({"Discount":25})", {{MoreCustomers, 8}}, 1, 2, "offer_customers"}});
  Play("wait 1");
  EXPECT_THAT(open(), testing::AllOf(testing::Contains("x8"), testing::Contains("-25%")));
  Detach(G::uiRoot->MoreCustomersSpecialOffer.GetWindow()->Hide());
  Play("wait 1");
}

TEST_F(SpecialOfferServiceTest, PurchasesAreCountedByOfferAndProductAndPrunedWithTheirOffer) {
  Refresh({{7, OccasionType::Regular},
           {814, OccasionType::PiggyBank, "piggy", "{}", {{Gems, 1}, {Gems, 2}}},
           {909, OccasionType::ChainedOffer}});
  // Counts are kept per offer and product: "A" twice and the empty product once make two entries,
  // 2 and 1, with a total of 3. An empty product is thus an entry of its own, whereas leaving the
  // product out reads the first entry.
  Purchases().IncreaseOfferPurchaseAmount(7, "A");
  Purchases().IncreaseOfferPurchaseAmount(7, "A");
  Purchases().IncreaseOfferPurchaseAmount(7, "");
  Purchases().IncreaseOfferPurchaseAmount(814, "piggybank.dt1.199");
  Purchases().IncreaseOfferPurchaseAmount(909, "chain_offer_1");
  EXPECT_EQ(Purchases().GetSpecialOfferPurchaseCount(7, "A"), 2);
  EXPECT_EQ(Purchases().GetSpecialOfferPurchaseCount(7, ""), 1);
  EXPECT_EQ(Purchases().GetSpecialOfferPurchaseCount(7), 2) << "without a product, the first entry";
  EXPECT_EQ(Purchases().GetAllSpecialOfferPurchaseCount(7), 3);
  // One timestamp is kept for each purchase, so the list grows along with the count.
  EXPECT_EQ(G::userData->IapData.OfferPurchaseData[0].purchaseTimestampList.size(), 2u);

  // Purchases outside any offer are counted by product alone: three of them share one entry with
  // amount 3.
  for (int i = 0; i < 3; ++i) Purchases().IncreaseBasicOfferPurchaseAmount("gem03");
  ASSERT_EQ(G::userData->IapData.BasicOfferPurchaseData.size(), 1u);
  EXPECT_EQ(G::userData->IapData.BasicOfferPurchaseData[0].Amount, 3);

  // Offer 7 is missing from this list, so the refresh drops its counts. Offers 814 and 909 keep
  // theirs, even though the products counted are not the "offer01" of their tiers, and the basic
  // count stays because it belongs to no offer.
  Refresh({{814, OccasionType::PiggyBank, "piggy", "{}", {{Gems, 1}, {Gems, 2}}}, {909, OccasionType::ChainedOffer}});
  EXPECT_EQ(Purchases().GetAllSpecialOfferPurchaseCount(7), 0);
  EXPECT_EQ(Purchases().GetAllSpecialOfferPurchaseCount(814), 1);
  EXPECT_EQ(Purchases().GetAllSpecialOfferPurchaseCount(909), 1);
  EXPECT_EQ(G::userData->IapData.BasicOfferPurchaseData[0].Amount, 3);
}

}  // namespace
