// The offer catalogue reads the configuration's list, keeps each offer's personal end, and hands the offers over.
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "offers/config/offer.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/special_offer_service.h"
#include "support/game_test.h"

namespace {

// An end far beyond the other ends in these tests, so an offer that carries it sorts behind one
// with a nearer end.
constexpr char kFarEnd[] = "9999-12-31T00:00:00.000Z";

// Gives the offer one tier with two gem items, because a piggy offer is unreadable with fewer. An
// empty validUntil makes an offer without an end.
Offer MakeOffer(int64_t id, OccasionType type, std::string validUntil = kFarEnd) {
  Offer offer{.Id = id,
              .validUntilDate = std::move(validUntil),
              .Tiers = {{"offer01", {{CurrencyType::Gems, 100}, {CurrencyType::Gems, 200}}, "{}"}},
              .ExtraData = fmt::format(R"({{"Type": {}, "Theme": "pack01", "DisplayType": 1}})", ToInt(type))};
  // The type is written only inside the ExtraData text, so it can be read out only once that text
  // is set.
  offer.RefreshOfferType();
  return offer;
}

class OfferCatalogueTest : public GameTest {
 protected:
  // The moment is taken once, after the boot, and the expected ends are counted from it.
  void SetUp() override {
    Boot();
    now = G::time->NowDateTime();
  }

  // Replaces the whole configured list and waits for the reload. A change to the configuration
  // alone does not reach the catalogue, which the reload tests below rely on.
  static void Refresh(std::vector<Offer> offers) {
    G::gameConfig->offerConfig.offers = std::move(offers);
    Await(Catalogue().RefreshOccasionData());
  }
  static RawOfferDataProvider& Catalogue() { return *G::rawOfferDataProvider; }
  // Keeps the catalogue's order, so a comparison with ElementsAre checks the sorting as well as
  // which offers are there. The piggy and the chained offer are held apart and do not appear.
  static std::vector<int64_t> RegularIds() {
    std::vector<int64_t> ids;
    for (const auto& offer : Catalogue().Offers()) ids.push_back(offer->Id);
    return ids;
  }
  // A reference into the save itself, so a test can seed or clear the personal ends. Each entry
  // pairs an offer's id with its end in Unix seconds.
  static std::vector<OfferCacheData>& Cache() { return G::userData->OfferCache.CacheData; }

  DateTime now;
};

// A damaged offer once cost the player every offer, and start-up waited on the refresh that failed.
TEST_F(OfferCatalogueTest, AnUnreadableOfferIsLeftOutAloneAndKeepsItsCountsAndTimer) {
  // One way to spoil an otherwise readable regular offer.
  struct Fault {
    const char* what;
    std::function<void(Offer&)> damage;
  };
  const Fault faults[] = {
      {"an end in another form", [](Offer& offer) { offer.validUntilDate = "2030-01-01 00:00"; }},
      {"an impossible end", [](Offer& offer) { offer.validUntilDate = "2030-13-01T00:00:00.000Z"; }},
      {"empty extra data", [](Offer& offer) { offer.ExtraData = ""; }},
      {"extra data that is no object", [](Offer& offer) { offer.ExtraData = "[1, 2]"; }},
      {"a tier's broken extra data", [](Offer& offer) { offer.Tiers[0].ExtraData = "{\"Discount\": "; }},
      {"a piggy tier without its most gems",
       [](Offer& offer) {
         // The offer is rebuilt whole, under the same id, because its type lies in the extra data.
         // Cutting the items to one leaves the 100 gems and no second amount.
         offer = MakeOffer(offer.Id, OccasionType::PiggyBank);
         offer.Tiers[0].Items.resize(1);
       }},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    Offer bad = MakeOffer(502, OccasionType::Regular);
    fault.damage(bad);
    Cache() = {{502, (now + TimeSpan::FromHours(5)).UnixSeconds()}};
    G::userData->IapData.OfferPurchaseData = {{502, "offer01", 1, {now.UnixSeconds()}}};

    // The damaged offer stands between two good ones, so a reload that stopped at it would lose
    // the chained offer 503.
    Refresh({MakeOffer(501, OccasionType::Regular), bad, MakeOffer(503, OccasionType::ChainedOffer)});

    EXPECT_THAT(RegularIds(), testing::ElementsAre(501));
    EXPECT_EQ(Catalogue().Piggy(), nullptr);
    ASSERT_NE(Catalogue().ChainedOffer(), nullptr);
    // Held back means left out but still known, which is why its timer and purchase count stay,
    // unlike those of an offer gone from the list.
    EXPECT_TRUE(Catalogue().IsHeldBack(502));
    // The hand-over still reached the services.
    ASSERT_EQ(G::specialOfferService->cachedOffers.size(), 1u);
    EXPECT_EQ(G::specialOfferService->cachedOffers[0].OfferId, 501);
    EXPECT_EQ(Cache().size(), 1u);
    EXPECT_EQ(G::userData->IapData.OfferPurchaseData.size(), 1u);
  }

  // Mended, the offer is back with the end and the count it had: its personal end puts it first.
  Refresh({MakeOffer(501, OccasionType::Regular), MakeOffer(502, OccasionType::Regular)});
  EXPECT_THAT(RegularIds(), testing::ElementsAre(502, 501));
  EXPECT_EQ(Catalogue().GetExpireTime(502).UnixSeconds(), (now + TimeSpan::FromHours(5)).UnixSeconds());
}

TEST_F(OfferCatalogueTest, TheFirstPiggyAndChainedOfferWinAndTheRestSortByTheirEnds) {
  // The hour of offer 10 has a single digit and still reads as midnight. Offer 16 ends one second
  // before it, so it sorts ahead although it is listed last.
  Refresh({MakeOffer(10, OccasionType::Regular, "2100-01-02T0:00:00.000Z"), MakeOffer(11, OccasionType::PiggyBank),
           MakeOffer(12, OccasionType::PiggyBank), MakeOffer(13, OccasionType::ChainedOffer),
           MakeOffer(14, OccasionType::ChainedOffer), MakeOffer(15, OccasionType::Starter, ""),
           MakeOffer(16, OccasionType::Regular, "2100-01-01T23:59:59.000Z")});
  EXPECT_EQ(Catalogue().Piggy()->Id, 11);
  EXPECT_EQ(Catalogue().ChainedOffer()->Id, 13);
  // An offer without an end reads as ending at the zero date, so it comes first.
  EXPECT_THAT(RegularIds(), testing::ElementsAre(15, 16, 10));
  EXPECT_FALSE(Catalogue().Offers()[0]->ValidUntil.has_value());
  // The configuration's own offers carry what was read.
  EXPECT_EQ(G::gameConfig->offerConfig.offers[0].ValidUntil, DateTime::FromDate(2100, 1, 2));
}

// The saved end is the nearer of the offer's end and now plus the duration, raised to 30 seconds
// from now if that is sooner. With 10 minutes left and a duration of 30, it is 10 minutes; with 10
// seconds left, it is 30 seconds. For an end already past nothing is saved.
TEST_F(OfferCatalogueTest, APersonalTimeIsCutToTheOffersEndButLastsAtLeastHalfAMinute) {
  struct Case {
    const char* what;
    TimeSpan untilEnd, duration;
    std::optional<TimeSpan> saved;  // After now; none for nothing saved.
  };
  const Case cases[] = {
      {"a far end", TimeSpan::FromDays(30), TimeSpan::FromHours(48), TimeSpan::FromHours(48)},
      {"an end before the duration", TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(30), TimeSpan::FromMinutes(10)},
      {"an end in ten seconds", TimeSpan::FromSeconds(10), TimeSpan::FromMinutes(30), TimeSpan::FromSeconds(30)},
      {"no duration", TimeSpan::FromDays(30), TimeSpan(), TimeSpan::FromSeconds(30)},
      {"an end that has passed", TimeSpan::FromSeconds(-1), TimeSpan::FromHours(1), std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Cache().clear();
    Catalogue().ObserveOffer(7, now + each.untilEnd, each.duration);
    DateTime saved;
    ASSERT_EQ(Catalogue().GetCachedExpireTime(7, saved), each.saved.has_value());
    if (each.saved) EXPECT_EQ(saved.UnixSeconds(), (now + *each.saved).UnixSeconds());
  }

  // Both entries of offer 7 go in one call, leaving only that of offer 8, so the second call finds
  // nothing to remove.
  Cache() = {{7, 100}, {8, 200}, {7, 300}};
  EXPECT_TRUE(Catalogue().RemoveCachedExpireTime(7));
  EXPECT_EQ(Cache().size(), 1u);
  EXPECT_FALSE(Catalogue().RemoveCachedExpireTime(7));
}

TEST_F(OfferCatalogueTest, TheNextRefreshIsPlannedForTheFirstEndAheadAndTimersOfGoneOffersAreDropped) {
  // Writes a moment in the configuration's form. The fraction of a second is dropped, so the
  // checks compare whole Unix seconds.
  const auto end = [&](TimeSpan after) {
    const DateTime at = now + after;
    const TimeSpan time = at.TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{}:{:02}:{:02}.000Z", at.Year(), at.Month(), at.Day(), time.Hours(),
                       time.Minutes(), time.Seconds());
  };
  // The entries at 1 lie long in the past, so neither can be the first end ahead.
  Cache() = {{40, 1}, {41, (now + TimeSpan::FromHours(1)).UnixSeconds()}, {42, 1}};
  Refresh({MakeOffer(41, OccasionType::Regular), MakeOffer(42, OccasionType::PiggyBank, end(TimeSpan::FromHours(2)))});
  EXPECT_EQ(Cache().size(), 2u);  // 40 left the list; 42 is the piggy's.
  // The regular offer's personal end is earlier than the piggy's.
  EXPECT_EQ(Catalogue().NextAutoRefreshTime().UnixSeconds(), (now + TimeSpan::FromHours(1)).UnixSeconds());

  // Without personal ends, the offer's own end decides the plan; an offer with no end at all
  // leaves nothing to plan, which reads as the greatest date.
  Cache().clear();
  Refresh({MakeOffer(42, OccasionType::PiggyBank, end(TimeSpan::FromHours(2)))});
  EXPECT_EQ(Catalogue().NextAutoRefreshTime().UnixSeconds(), (now + TimeSpan::FromHours(2)).UnixSeconds());
  Refresh({MakeOffer(43, OccasionType::Regular, "")});
  EXPECT_EQ(Catalogue().NextAutoRefreshTime(), DateTime::Max());

  // Past the planned time, the once-a-second check reloads the list.
  Refresh({MakeOffer(44, OccasionType::Regular, end(TimeSpan::FromSeconds(20)))});
  // Added behind the catalogue's back, so offer 45 shows up only if the list is reloaded. After 5
  // seconds the end at 20 is still ahead; after 25 it has passed.
  G::gameConfig->offerConfig.offers.push_back(MakeOffer(45, OccasionType::Regular));
  Play("wait 5");
  EXPECT_EQ(Catalogue().Offers().size(), 1u);
  Play("wait 20");
  // The count includes offer 44, whose end has passed: the reload does not drop it from the list.
  EXPECT_EQ(Catalogue().Offers().size(), 2u);
}

TEST_F(OfferCatalogueTest, AResumeReloadsTheListOnlyAfterElevenMinutesAway) {
  Refresh({MakeOffer(50, OccasionType::Regular)});
  G::gameConfig->offerConfig.offers.push_back(MakeOffer(51, OccasionType::Regular));
  // Eleven minutes are 660 seconds, and the limit itself counts: 659 seconds away keep the old
  // list, 660 reload it.
  G::userData->lastPlayedTime = G::time->NowUnixTimeStamp() - 659;
  Catalogue().OnAppResume();
  EXPECT_EQ(Catalogue().Offers().size(), 1u);
  G::userData->lastPlayedTime = G::time->NowUnixTimeStamp() - 660;
  Catalogue().OnAppResume();
  EXPECT_EQ(Catalogue().Offers().size(), 2u);
}

}  // namespace
