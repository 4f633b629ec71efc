// The piggy bank: filling by victories, the collect timer, the tier ladder, the last chance and the next pot.
#include "offers/piggy_bank/piggy_service.h"

#include <fstream>

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_manager.h"
#include "data/config/game_config.h"
#include "data/save/grant_notes.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "offers/config/offer.h"
#include "offers/offer_purchase_service.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/piggy_bank/piggy_window.h"
#include "offers/raw_offer_data_provider.h"
#include "platform/settings.h"
#include "platform/storage/preferences.h"
#include "platform/store/store.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int64_t kPiggyId = 814;

class PiggyServiceTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 31\nuntil playButton"); }

  static PiggyService& Piggy() { return *G::piggyService; }
  static OfferCache& Cache() { return G::userData->OfferCache; }

  static std::shared_ptr<Offer> DefaultPiggy() {
    for (const Offer& offer : G::gameConfig->offerConfig.offers) {
      if (offer.Id == kPiggyId) return std::make_shared<Offer>(offer);
    }
    throw std::runtime_error("the default configuration has no piggy offer");
  }
  static void Refresh(std::shared_ptr<Offer> piggy) { Piggy().OnOccasionDataRefreshed({}, std::move(piggy), nullptr); }

  // A fresh pot of the first tier, as a new player meets it.
  static void StartOver() {
    Cache() = {};
    G::userData->Stats.LastChancePoppedPiggyId = 0;
    G::userData->IapData.OfferPurchaseData.clear();
    Refresh(DefaultPiggy());
  }
  static void Buy(int times = 1) {
    for (int i = 0; i < times; ++i) {
      G::offerPurchaseService->IncreaseOfferPurchaseAmount(kPiggyId, "offer21");
      Piggy().OnPurchaseHandled("piggy");
    }
  }
  // The pot asked for where a parent approves purchases: its order comes, approved, with the next start.
  bool AskAParentForThePot() {
    std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
    Settings::Load(tempFolder / "ask.json");
    const bool asked = Piggy().TryPurchase();
    if (asked) Play("until StoreSheet\ntap buyButton\nwait 3");
    Settings::Load({});
    return asked;
  }
  static DateTime Now() { return G::time->NowDateTime(); }
  static void Skip(TimeSpan span) { WallClock::Skip(span); }
};

TEST_F(PiggyServiceTest, TwelveWinsMakeTheFirstPotBuyableAndItStopsAtItsMaximum) {
  StartOver();
  ASSERT_TRUE(Piggy().IsPiggyActive(false));
  for (int win = 1; win <= 11; ++win) Piggy().AddVictory();
  EXPECT_EQ(Piggy().GetCurrentGems(), 275);
  DateTime timer;
  EXPECT_FALSE(G::rawOfferDataProvider->GetCachedExpireTime(kPiggyId, timer)) << "no clock below the minimum";

  Piggy().AddVictory();
  EXPECT_EQ(Piggy().GetCurrentGems(), 300);
  ASSERT_TRUE(G::rawOfferDataProvider->GetCachedExpireTime(kPiggyId, timer));
  EXPECT_NEAR((timer - Now()).TotalHours(), 24, 0.01);

  for (int win = 0; win < 10; ++win) Piggy().AddVictory();
  EXPECT_EQ(Piggy().GetCurrentGems(), 400);
  EXPECT_EQ(Piggy().cachedPreviousValue, 400) << "a victory at the cap still counts";
  DateTime later;
  G::rawOfferDataProvider->GetCachedExpireTime(kPiggyId, later);
  EXPECT_EQ(later, timer) << "later gems do not restart the clock";
}

TEST_F(PiggyServiceTest, BuyingStartsTheNextTierEmptyAndUntimed) {
  StartOver();
  for (int win = 0; win < 12; ++win) Piggy().AddVictory();
  Buy();
  EXPECT_EQ(Piggy().GetCurrPiggyOfferTierIndex(), 1);
  EXPECT_EQ(Piggy().GetCurrentGems(), 0);
  const auto badge = G::piggyUiHelper->PiggyLobbyBadgeData();
  ASSERT_TRUE(badge);
  EXPECT_EQ(fmt::format("{}/{}", badge->CurrentGems, badge->MaxGems), "0/500");
  DateTime timer;
  EXPECT_FALSE(G::rawOfferDataProvider->GetCachedExpireTime(kPiggyId, timer));
}

TEST_F(PiggyServiceTest, TheFixedTiersRunOutAtTheThirdPurchaseAndTheSegmentTakesOver) {
  StartOver();
  std::vector<int> tiers{Piggy().GetCurrPiggyOfferTierIndex()};
  for (int purchase = 0; purchase < 3; ++purchase) {
    Buy();
    tiers.push_back(Piggy().GetCurrPiggyOfferTierIndex());
  }
  const int start = G::gameConfig->offerConfig.dynamicPiggyTierStartIndex;
  EXPECT_THAT(tiers, testing::ElementsAre(0, 1, 2, testing::Ge(start)));
  EXPECT_TRUE(Cache().dynamicPiggyEnabled);
}

TEST_F(PiggyServiceTest, ANewAppVersionMovesAnOldFirstTierPotToTheLastFixedTier) {
  StartOver();
  for (int purchase = 0; purchase < 5; ++purchase) {
    G::offerPurchaseService->IncreaseOfferPurchaseAmount(kPiggyId, "offer21");
  }
  Cache().currPiggyTierIndex = 0;
  Piggy().OnPlayerDataLoaded(true);
  Refresh(DefaultPiggy());
  EXPECT_EQ(Piggy().GetCurrPiggyOfferTierIndex(), 2);
  EXPECT_FALSE(Cache().dynamicPiggyEnabled);
  EXPECT_FALSE(Piggy().checkUpdateVersion);
}

TEST_F(PiggyServiceTest, AnUnreadablePiggyOfferLeavesThePotItsTierAndItsTimer) {
  StartOver();
  for (int win = 0; win < 13; ++win) Piggy().AddVictory();
  DateTime timer;
  ASSERT_TRUE(G::rawOfferDataProvider->GetCachedExpireTime(kPiggyId, timer));

  struct Damage {
    const char* what;
    std::function<void(Offer&)> apply;
  };
  const Damage damages[] = {
      {"a tier without its maximum", [](Offer& offer) { offer.Tiers[4].Items.resize(1); }},
      {"a tier without any items", [](Offer& offer) { offer.Tiers[0].Items.clear(); }},
      {"extra data that is no JSON", [](Offer& offer) { offer.Tiers[2].ExtraData = "{\"CollectDuration\": "; }},
  };
  for (const Damage& damage : damages) {
    auto offer = DefaultPiggy();
    damage.apply(*offer);
    offer->unlockLevel = 999;
    Refresh(offer);
    EXPECT_EQ(Piggy().PiggyUnlockLevel, 30) << damage.what;
    EXPECT_EQ(Piggy().GetCurrentGems(), 325) << damage.what;
    EXPECT_EQ(Piggy().GetPiggyData()->Tiers.size(), 12u) << damage.what;
    DateTime kept;
    EXPECT_TRUE(G::rawOfferDataProvider->GetCachedExpireTime(kPiggyId, kept) && kept == timer) << damage.what;
  }
}

TEST_F(PiggyServiceTest, AnExpiredPotHasOneLastChanceAndOnlyThenMakesWayForTheNext) {
  StartOver();
  for (int win = 0; win < 12; ++win) Piggy().AddVictory();
  const auto piggy = Piggy().GetPiggyData();
  Skip(TimeSpan::FromHours(24) + TimeSpan::FromSeconds(1));
  EXPECT_FALSE(Piggy().IsPiggyActive(false));
  EXPECT_TRUE(Piggy().IsPiggyActive(true));

  // Long after expiry, a pot whose last chance was never shown stays.
  Skip(TimeSpan::FromHours(2));
  Refresh(DefaultPiggy());
  EXPECT_EQ(Piggy().GetCurrentGems(), 300);

  std::shared_ptr<const PiggyOfferData> due;
  bool lastChance = false;
  ASSERT_TRUE(G::piggyUiHelper->CanPopPiggy(due, lastChance));
  EXPECT_TRUE(lastChance);
  G::piggyUiHelper->PopPiggy(G::uiRoot->PiggyMainWindow, *due, lastChance);
  G::uiRoot->PiggyMainWindow.GetWindow()->OnClose();
  EXPECT_FALSE(G::piggyUiHelper->CanPopPiggy(due, lastChance)) << "the last chance is spent";
  EXPECT_FALSE(Piggy().IsPiggyActive(true));

  // The next refresh after expiry and the hour's wait starts a new pot from the player's segment.
  Refresh(DefaultPiggy());
  EXPECT_TRUE(Piggy().IsPiggyActive(false));
  EXPECT_TRUE(Cache().dynamicPiggyEnabled);
  const auto& tier = piggy->Tiers.at(Piggy().GetCurrPiggyOfferTierIndex());
  EXPECT_EQ(Piggy().GetCurrentGems(), tier.startingGems);
}

TEST_F(PiggyServiceTest, TheReappearanceWaitsStrictlyPastTheTimeout) {
  StartOver();
  for (int win = 0; win < 12; ++win) Piggy().AddVictory();
  DateTime expiry;
  ASSERT_TRUE(G::rawOfferDataProvider->GetCachedExpireTime(kPiggyId, expiry));
  Piggy().SetLastChanceOfferToCurrentOffer();
  Skip(expiry + TimeSpan::FromHours(1) - Now());
  Refresh(DefaultPiggy());
  EXPECT_EQ(Piggy().GetCurrentGems(), 300) << "exactly at the timeout the old pot is still there";
  Skip(TimeSpan::FromSeconds(1));
  Refresh(DefaultPiggy());
  EXPECT_NE(Piggy().GetCurrentGems(), 300);
}

TEST_F(PiggyServiceTest, AWonLevelArmsTheLobbyOpeningOnceAnHourHasPassed) {
  StartOver();
  Stats& stats = G::userData->Stats;
  stats.PiggyPoppedTime = G::time->NowUnixTimeStamp() - PiggyService::PiggyPopupCooldown + 1;
  Piggy().TryCheckPiggyPopupCooldown();
  EXPECT_FALSE(Piggy().AfterLevelShow);
  stats.PiggyPoppedTime -= 1;
  stats.PoppedPiggyId = kPiggyId;
  Piggy().TryCheckPiggyPopupCooldown();
  EXPECT_TRUE(Piggy().AfterLevelShow);
  EXPECT_EQ(stats.PoppedPiggyId, 0);
}

TEST_F(PiggyServiceTest, APurchaseNeedsTheMinimumAndPaysThePotOfThatMoment) {
  StartOver();
  for (int win = 0; win < 11; ++win) Piggy().AddVictory();
  EXPECT_FALSE(Piggy().TryPurchase());
  EXPECT_TRUE(G::userData->IapData.CurrentOfferPurchase.Items.empty());

  Piggy().AddVictory();
  Piggy().TryPurchase();
  // A retry after more wins replaces what the first attempt left.
  Piggy().AddVictory();
  Piggy().TryPurchase();
  const CurrentOfferPurchase& pending = G::userData->IapData.CurrentOfferPurchase;
  EXPECT_EQ(pending.OfferId, kPiggyId);
  EXPECT_EQ(pending.ProductId, "offer21");
  ASSERT_EQ(pending.Items.size(), 1u);
  EXPECT_EQ(pending.Items[0].Type, CurrencyType::Gems);
  EXPECT_EQ(pending.Items[0].Count, 325);
}

}  // namespace

namespace {

// The store's order for a pot is delivered once, and once the store has heard of it no note of it is kept.
TEST_F(PiggyServiceTest, ABoughtPotIsPaidOnceAndLeavesNoNoteOnceTheStoreHasHeard) {
  StartOver();
  for (int win = 0; win < 12; ++win) Piggy().AddVictory();
  const int64_t gems = G::userData->Currencies.Gems;
  ASSERT_TRUE(Piggy().TryPurchase());
  Play("until StoreSheet\ntap buyButton\nwait 3");
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 300);
  EXPECT_EQ(Piggy().GetCurrPiggyOfferTierIndex(), 1);
  EXPECT_FALSE(GrantNotes::Has("store", Zoq::IAP()->GetLastTransactionId()));
  KillAndBoot();
  Play("wait 8");
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 300);
  EXPECT_EQ(Preferences::GetString("grantNotes", "{}"), "{}");
}

// Where a parent approves purchases, a child may ask for the same pot twice before either is approved: both orders
// come with the next start, and the one that waits behind the other is delivered at the start after, each with the
// pot that it was asked for.
// The pot is paid out once. While its order awaits a parent's approval the pot stays on show, full; asked for again,
// it is not asked of the store, and the player is told that it awaits approval.
TEST_F(PiggyServiceTest, APotAwaitingApprovalIsPaidForOnceWithTheGemsAskedFor) {
  StartOver();
  for (int win = 0; win < 12; ++win) Piggy().AddVictory();
  const int64_t gems = G::userData->Currencies.Gems;
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  Settings::Load(tempFolder / "ask.json");
  for (int order = 0; order < 2; ++order) {
    Piggy().TryPurchase();
    if (order == 1) {
      EXPECT_TRUE(StepUntil(
          [] { return Sees("\"Your purchase is waiting for approval. It will arrive once approved.\""); }, 2));
    }
    const bool asked = StepUntil([] { return Store::IsAsking(); }, 3);
    EXPECT_EQ(asked, order == 0) << "the pot awaiting approval, asked of the store again";
    if (asked) Play("wait 1\ntap buyButton\nwait 3");
  }
  Settings::Load({});
  EXPECT_EQ(G::userData->Currencies.Gems, gems);
  Play("restart\nwait 8");
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 300);
  Play("restart\nwait 8");
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 300) << "the pot, once";
  EXPECT_EQ(G::userData->IapData.iapBoughtTotal, 1);
  EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  EXPECT_TRUE(Store::PendingOrders().empty());
}

// The pot goes on filling as levels are won while its order awaits a parent's approval, and is not on sale meanwhile:
// the pot shown is the one that the order pays. Once the order comes, no gem that the pot showed is lost, whether the
// order brings the pot as it stands then or the next pot keeps what came after the request.
TEST_F(PiggyServiceTest, GemsThatFillAPotAwaitingApprovalAreNotLost) {
  StartOver();
  for (int win = 0; win < 12; ++win) Piggy().AddVictory();
  const int64_t gems = G::userData->Currencies.Gems;
  ASSERT_TRUE(AskAParentForThePot());
  ASSERT_EQ(Store::DeferredOrders().size(), 1u);
  for (int win = 0; win < 4; ++win) Piggy().AddVictory();
  const int64_t shown = Piggy().GetCurrentGems();
  ASSERT_GT(shown, 300) << "the pot, filled past what was asked for";
  Play("restart\nwait 8");
  ASSERT_TRUE(Store::DeferredOrders().empty());
  EXPECT_GE(G::userData->Currencies.Gems - gems + Piggy().GetCurrentGems(), shown)
      << "gems that the pot showed, lost: " << G::userData->Currencies.Gems - gems << " brought, "
      << Piggy().GetCurrentGems() << " in the next pot";
}

// The build before kept the record of the pot's request as it was asked for while the pot went on filling: a player
// who updates while its order awaits, whether that build asked for it or only wrote the save over this one's record,
// is paid the pot as it stands when the order comes, at the first start of this one, before any level is won.
TEST_F(PiggyServiceTest, APotWhoseRecordTheBuildBeforeLeftAsAskedIsPaidAsItStands) {
  for (const bool requestIds : {true, false}) {
    SCOPED_TRACE(requestIds ? "the build before, with request ids" : "the build before request ids");
    StartOver();
    for (int win = 0; win < 12; ++win) Piggy().AddVictory();
    const int64_t gems = G::userData->Currencies.Gems;
    const int32_t bought = G::userData->IapData.iapBoughtTotal;
    const int64_t asked = Piggy().GetCurrentGems();
    ASSERT_TRUE(AskAParentForThePot());
    for (int win = 0; win < 4; ++win) Piggy().AddVictory();
    const int64_t shown = Piggy().GetCurrentGems();
    ASSERT_GT(shown, asked);
    ASSERT_EQ(G::userData->IapData.Purchases.size(), 1u);
    Purchase& record = G::userData->IapData.Purchases[0];
    record.Items = {{CurrencyType::Gems, asked, 0}};
    if (!requestIds) record = {record.ProductId, record.Items, record.Source};
    G::Save(false);
    ASSERT_TRUE(Preferences::WaitForCopy());
    Play("restart\nwait 8");
    ASSERT_TRUE(Store::DeferredOrders().empty());
    EXPECT_EQ(G::userData->Currencies.Gems - gems, shown) << "the pot as the player saw it fill";
    EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1);
    StartAt(game, 31);
    Play("until playButton");
  }
}

// A parent who declines the pot, or lets the request expire, takes nothing from it: the pot, filled meanwhile, stays
// as the player saw it, on sale again once the request is over, the expired one's a start later, and nothing comes.
TEST_F(PiggyServiceTest, APotDeclinedOrExpiredWhileItFilledStaysAsItStood) {
  for (const std::string_view answer : {"decline", "expire"}) {
    SCOPED_TRACE(answer);
    StartOver();
    for (int win = 0; win < 12; ++win) Piggy().AddVictory();
    const int64_t gems = G::userData->Currencies.Gems;
    std::ofstream(tempFolder / "answer.json")
        << fmt::format(R"({{"store": {{"askToBuy": true, "approvalSeconds": 60, "parentAnswer": "{}"}}}})", answer);
    Settings::Load(tempFolder / "answer.json");
    ASSERT_TRUE(Piggy().TryPurchase());
    Play("until StoreSheet\ntap buyButton\nwait 3");
    Settings::Load({});
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    for (int win = 0; win < 4; ++win) Piggy().AddVictory();
    const int64_t shown = Piggy().GetCurrentGems();
    Skip(TimeSpan::FromSeconds(61));
    Play("wait 4");
    ASSERT_TRUE(Store::DeferredOrders().empty()) << "the parent's answer";
    if (answer == "expire") Play("restart\nwait 8");
    EXPECT_EQ(G::userData->Currencies.Gems, gems);
    EXPECT_EQ(Piggy().GetCurrentGems(), shown);
    EXPECT_TRUE(Piggy().MayPotBeHad(Piggy().GetPiggyData()->Tiers.at(Piggy().GetCurrPiggyOfferTierIndex()).ProductId,
                                    G::gameSupport->iapHandler->Awaited()))
        << "the pot, held back by a request that is over";
    StartAt(game, 31);
    Play("until playButton");
  }
}

// A pot whose order awaits approval may run out of time and pass the wait for the next: the next pot does not take its
// place before the order comes, which pays the pot that the player asked for and watched.
TEST_F(PiggyServiceTest, APotAwaitingApprovalIsNotReplacedByTheNextBeforeItsOrderComes) {
  StartOver();
  for (int win = 0; win < 14; ++win) Piggy().AddVictory();
  const int64_t gems = G::userData->Currencies.Gems;
  const int64_t pot = Piggy().GetCurrentGems();
  ASSERT_TRUE(AskAParentForThePot());
  Skip(TimeSpan::FromMinutes(27 * 60));
  ASSERT_TRUE(Piggy().IsPiggyExpired(*Piggy().GetPiggyData()));
  Piggy().SetLastChanceOfferToCurrentOffer();
  Refresh(DefaultPiggy());
  EXPECT_EQ(Piggy().GetCurrentGems(), pot) << "a new pot in place of the one awaited";
  Play("restart\nwait 8");
  ASSERT_TRUE(Store::DeferredOrders().empty());
  EXPECT_EQ(G::userData->Currencies.Gems - gems, pot);
  EXPECT_EQ(Piggy().GetCurrentGems(), 0) << "the next pot, once the order came";
}

}  // namespace
