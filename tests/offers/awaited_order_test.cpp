// What goes on moving while an order awaits a parent's approval: the pot fills, the chain's run ends and comes back,
// a sale ends and runs again, a ladder's time goes by, the pass's season ends. The order, once it comes, brings what
// the player was shown or promised when asking, or what the rule carries it to, and nothing that the player saw is
// lost or had twice.
#include <fstream>

#include "app/game_support.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/sold_once.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "platform/settings.h"
#include "platform/store/store.h"
#include "support/game_test.h"

namespace {

using enum CurrencyType;

constexpr int64_t kADay = 86400;
// A ladder of four steps that runs two days: the store, gems, the store and gems.
constexpr int64_t kLadder = 2001;
// The event spa's manager, for 300 gems or from the store.
constexpr int64_t kEventManagerOffer = 985;
constexpr int kGemTier = 0, kStoreTier = 1;

// What the player is to have once an order has come.
using Check = std::function<void()>;

class AwaitedOrderTest : public GameTest {
 protected:
  // The pass bought in a season that ended before its order came is the pass of the season that runs then.
  static Check PassCarried(int64_t season) {
    return [season] {
      ASSERT_TRUE(G::spaPassService->IsSpaPassActive());
      EXPECT_NE(G::spaPassService->GetSpaPassStartTime(), season) << "the next season";
      EXPECT_TRUE(G::spaPassService->IsSpaPassPaid()) << "the pass carried into the season that runs";
    };
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  static ChainedOfferUserData& Chain() { return G::userData->chainedOfferUserData; }
  static LiveEventManager& Sales() { return *G::liveEventManager; }
  // Joins an event spa of the theme as far as the level that opens its offers.
  void JoinTheEventSpa(std::string theme) {
    G::timeLimitedSpaManager->DEBUGStartTLS(std::move(theme), 7 * kADay);
    Play("wait 3");
    TimeLimitedSpaManager::Data().currentLevel = G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel;
    G::timeLimitedSpaManager->CheckTlsOffer();
    Play("wait 1");
  }
  static int32_t KeptFor(const std::string& theme) {
    return std::ranges::count(G::userData->Currencies.TLSManagerPurchasedIndexList,
                              G::timeLimitedSpaManager->GetTLSManagerIndexFrom(theme));
  }
};

// Each row asks for its product where a parent approves purchases, moves on what moves while the order awaits, and
// returns the check of what the player has once the order has come: checked as it comes, and again a start later,
// where nothing more may come.
TEST_F(AwaitedOrderTest, WhatMovesOnWhileAnOrderAwaitsIsNeitherLostNorHadTwice) {
  struct Row {
    std::string_view name;
    int level;
    std::string_view before;    // the player's way to the lobby where it is asked for
    std::function<void()> ask;  // up to the store's sheet
    std::function<Check()> moveOn;
    int64_t approvalSeconds = 0;  // 0: the parent's answer comes with the next start
  };
  constexpr auto kMonday = ScheduledOfferType::BuyOneGetTwo;
  constexpr int64_t kPassDays = 29;  // past a season
  const auto askForThePass = [this] {
    G::spaPassService->OpenSpaPassConfirmPopup(SpaPassService::OfferedSource::OfferPopup);
    Play("until spaPassBuyButton\nwait 1\ntap spaPassBuyButton");
  };
  // The sale first, on the day that the game's clock starts on: the rows after it move the clock on by days.
  const Row rows[] = {
      {"a sale ends and runs again", 141, "restart\nuntil playButton\nwait 2",
       [] {
         ASSERT_TRUE(Sales().IsOfferActive(kMonday));
         ASSERT_TRUE(Sales().TryPurchaseScheduledOffer(kMonday, 0, "Popup"));
       },
       [] {
         const auto sale = Sales().GetScheduledOfferData(kMonday);
         int64_t saleGems = 0;
         for (const PlayerCurrency& item : sale->Tiers.at(0).FirstItems())
           saleGems += item.type == Gems ? item.count : 0;
         WallClock::Skip(TimeSpan::FromSeconds(7 * kADay));
         return [gems = Count(Gems), saleGems, product = sale->Tiers[0].ProductId] {
           EXPECT_EQ(Count(Gems) - gems, saleGems) << "the sale's goods";
           EXPECT_TRUE(Sales().IsOfferActive(kMonday)) << "the sale's next run";
           EXPECT_TRUE(Sales().IsScheduledOfferProductAvailableToPurchase(product))
               << "the sale's next run, taken by the order of the run before";
         };
       }},
      {"the pot fills", 31, "",
       [] {
         for (int win = 0; win < 12; ++win) G::piggyService->AddVictory();
         G::piggyService->TryPurchase();
       },
       [] {
         for (int win = 0; win < 4; ++win) G::piggyService->AddVictory();
         return [gems = Count(Gems), shown = G::piggyService->GetCurrentGems()] {
           EXPECT_EQ(Count(Gems) - gems, shown) << "the pot as the player saw it fill";
           EXPECT_EQ(G::piggyService->GetCurrentGems(), 0) << "the next pot";
         };
       }},
      {"the chain's run ends and comes back at its free step", 45, "",
       [] {
         std::vector<PlayerCurrency> rewards;
         G::ChainedOfferManager->TryClaimFreeTier(rewards);
         G::ChainedOfferManager->TryClaimFreeTier(rewards);
         Chain().lastPurchasedTierIdx = Chain().currTierIdx;
         G::ChainedOfferManager->TryPurchase();
       },
       [] {
         const int32_t runs = Chain().recurrenceCount;
         WallClock::Skip(TimeSpan::FromSeconds(8 * kADay));
         return [gems = Count(Gems), runs] {
           EXPECT_EQ(Count(Gems) - gems, 300) << "the paid step's goods";
           EXPECT_EQ(Chain().recurrenceCount, runs + 1);
           EXPECT_TRUE(G::ChainedOfferManager->IsChainedOfferActive());
           EXPECT_EQ(Chain().currTierIdx, 0) << "the new run's free step, taken by the order of the run before";
         };
       }},
      {"the ladder's time goes by", 60, "", [] { G::offerHandler->TryPurchaseSpecialOffer(kLadder, 0, false); },
       [] {
         WallClock::Skip(TimeSpan::FromSeconds(kADay));
         return [gems = Count(Gems), coins = Count(Coins)] {
           EXPECT_EQ(Count(Gems) - gems, 120) << "the first step's goods";
           EXPECT_EQ(Count(Coins) - coins, 3000);
           SpecialOfferData ladder;
           ASSERT_TRUE(G::specialOfferService->GetActiveOfferById(kLadder, ladder));
           TieredOfferViewData view;
           ASSERT_TRUE(G::offerHandler->GetTieredOfferViewData(ladder, view));
           EXPECT_EQ(view.CurrentTierIndex, 1) << "the step after the one paid";
         };
       }},
      {"the event spa's next event is of another theme", 141, "",
       [this] {
         JoinTheEventSpa("General1");
         ASSERT_EQ(Count(PremiumManagerTLS), 0);
         G::offerHandler->TryPurchaseSpecialOffer(kEventManagerOffer, kStoreTier, false);
       },
       [this] {
         JoinTheEventSpa("Halloween");
         // The order brings the manager of the event that it was asked in, so this event's is not held back by it.
         G::userData->Currencies.Gems = 300;
         G::offerHandler->TryPurchaseSpecialOffer(kEventManagerOffer, kGemTier, false);
         Play("wait 2");
         EXPECT_EQ(Count(Gems), 0) << "this event's manager, for gems while the order of another event's awaits";
         return [] {
           EXPECT_EQ(KeptFor("General1"), 1) << "the manager of the event that the order was asked in";
           EXPECT_EQ(KeptFor("Halloween"), 1) << "this event's manager";
         };
       }},
      {"the pass's season ends", 60, "", askForThePass,
       [] {
         WallClock::Skip(TimeSpan::FromSeconds(kPassDays * kADay));
         return PassCarried(G::spaPassService->GetSpaPassStartTime());
       }},
      {"the pass's season ends as the game runs, and its order comes in the next", 60, "", askForThePass,
       [this] {
         const int64_t season = G::spaPassService->GetSpaPassStartTime();
         WallClock::Skip(TimeSpan::FromSeconds(kPassDays * kADay));
         Play("wait 12");
         EXPECT_TRUE(Store::DeferredOrders().empty()) << "approved as the game ran";
         return PassCarried(season);
       },
       kPassDays * kADay},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::ofstream(tempFolder / "ask.json")
        << (row.approvalSeconds
                ? fmt::format(R"({{"store": {{"askToBuy": true, "approvalSeconds": {}}}}})", row.approvalSeconds)
                : R"({"store": {"askToBuy": true}})");
    StartAt(game, row.level);
    Play("until playButton\nwait 1");
    if (!row.before.empty()) Play(std::string(row.before));
    const int32_t bought = G::userData->IapData.iapBoughtTotal;
    Settings::Load(tempFolder / "ask.json");
    row.ask();
    ASSERT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3));
    Play("wait 1\ntap StoreSheet/buyButton\nwait 3");
    Settings::Load({});
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    const Check check = row.moveOn();
    Play("restart\nwait 8");
    ASSERT_TRUE(Store::DeferredOrders().empty());
    check();
    Play("restart\nwait 8");
    check();
    EXPECT_EQ(G::userData->IapData.iapBoughtTotal - bought, 1);
  }
}

// A sale's next run starts on its day while an order of the run before awaits a parent's approval, however long the
// parent takes: the player may buy it at once, and the order, approved, counts for the run that it was asked in and is
// no purchase of the next. Declined or expired, the order brings nothing and counts for no run. The same holds where
// the request's record is lost while its order awaits, as a backup from before it put back leaves: the store tells of
// the order with its request's id, which names its run. Each answer is tried a fortnight after the one before, on the
// sale's day.
TEST_F(AwaitedOrderTest, ASalesNextRunStartsWhileAnOrderOfTheRunBeforeAwaits) {
  constexpr auto kMonday = ScheduledOfferType::BuyOneGetTwo;
  for (const auto& [answer, recordLost] : std::vector<std::pair<std::string_view, bool>>{
           {"approve", false}, {"decline", false}, {"expire", false}, {"approve", true}, {"decline", true}}) {
    SCOPED_TRACE(fmt::format("{}{}", answer, recordLost ? ", its record lost" : ""));
    std::ofstream(tempFolder / "ask.json") << fmt::format(
        R"({{"store": {{"askToBuy": true, "approvalSeconds": {}, "parentAnswer": "{}"}}}})", 8 * kADay, answer);
    StartAt(game, 141);
    Play("until playButton\nwait 1\nrestart\nuntil playButton\nwait 2");
    ASSERT_TRUE(Sales().IsOfferActive(kMonday));
    const auto sale = Sales().GetScheduledOfferData(kMonday);
    const std::string product = sale->Tiers.at(0).ProductId;
    int64_t saleGems = 0;
    for (const PlayerCurrency& item : sale->Tiers[0].FirstItems()) saleGems += item.type == Gems ? item.count : 0;
    const std::string runBefore = Sales().GetScheduledOfferUniqueId(product);
    const size_t recorded = G::userData->IapData.ScheduledOfferPurchaseData.size();

    Settings::Load(tempFolder / "ask.json");
    ASSERT_TRUE(Sales().TryPurchaseScheduledOffer(kMonday, 0, "Popup"));
    ASSERT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3));
    Play("wait 1\ntap StoreSheet/buyButton\nwait 3");
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    if (recordLost) {
      G::userData->IapData.Purchases.clear();
      G::Save(true);
      Play("restart\nuntil playButton\nwait 2");
    }
    WallClock::Skip(TimeSpan::FromSeconds(7 * kADay));
    Play("wait 5");
    ASSERT_EQ(Store::DeferredOrders().size(), 1u) << "the parent yet to answer";
    EXPECT_TRUE(Sales().IsOfferActive(kMonday)) << "the next run, held back by the order of the run before";
    ASSERT_NE(Sales().GetScheduledOfferUniqueId(product), runBefore) << "the next run";
    const int64_t gems = Count(Gems);
    EXPECT_TRUE(Sales().TryPurchaseScheduledOffer(kMonday, 0, "Popup"));
    EXPECT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3)) << "the next run's product, held back meanwhile";
    if (Store::IsAsking()) Play("wait 1\ntap StoreSheet/cancelButton\nwait 2");
    Settings::Load({});

    WallClock::Skip(TimeSpan::FromSeconds(kADay + 1));
    Play("wait 5");
    ASSERT_TRUE(Store::DeferredOrders().empty()) << "the parent's answer";
    const auto check = [&] {
      const bool approved = answer == "approve";
      EXPECT_EQ(Count(Gems) - gems, approved ? saleGems : 0);
      const auto& purchases = G::userData->IapData.ScheduledOfferPurchaseData;
      ASSERT_EQ(purchases.size(), recorded + (approved ? 1 : 0));
      if (approved) EXPECT_EQ(purchases.back().id, runBefore) << "counted for the run it was asked in";
      EXPECT_EQ(G::userData->IapData.scheduledOfferPurchasesCountArray.at(ToInt(kMonday)), 0)
          << "the next run's purchases";
      EXPECT_TRUE(Sales().IsScheduledOfferProductAvailableToPurchase(product));
    };
    check();
    Play("restart\nuntil playButton\nwait 2");
    check();
    EXPECT_TRUE(SoldOnce::MayBeHad({product}, G::gameSupport->iapHandler->Awaited()))
        << "the next run's product, once the order's request is over";
    // On to the day of the week that the next answer's sale starts on, a week on.
    WallClock::Skip(TimeSpan::FromSeconds(6 * kADay - 1));
  }
}

// The chain's run may end, and the next begin at its free steps, while the order of a paid step of the run before
// awaits a parent's approval. That order moves the chain on only from the step that it paid, so it pays for none of
// the new run's free steps: the player claims them meanwhile, the paid step that they lead to is not asked of the
// store again, and the order, approved, brings its goods once and moves the chain on from that step.
TEST_F(AwaitedOrderTest, TheChainsNextRunsFreeStepsAreClaimedWhileAnOrderOfTheRunBeforeAwaits) {
  std::ofstream(tempFolder / "ask.json") << fmt::format(R"({{"store": {{"askToBuy": true, "approvalSeconds": {}}}}})",
                                                        9 * kADay);
  StartAt(game, 45);
  Play("until playButton\nwait 1");
  std::vector<PlayerCurrency> rewards;
  while (G::ChainedOfferManager->TryClaimFreeTier(rewards)) {
  }
  const int32_t paidStep = Chain().currTierIdx;
  Chain().lastPurchasedTierIdx = paidStep;
  Settings::Load(tempFolder / "ask.json");
  ASSERT_TRUE(G::ChainedOfferManager->TryPurchase());
  ASSERT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3));
  Play("wait 1\ntap StoreSheet/buyButton\nwait 3");
  Settings::Load({});
  ASSERT_EQ(Store::DeferredOrders().size(), 1u);

  const int32_t runs = Chain().recurrenceCount;
  WallClock::Skip(TimeSpan::FromSeconds(8 * kADay));
  Play("restart\nuntil playButton\nwait 3");
  ASSERT_EQ(Chain().recurrenceCount, runs + 1) << "the next run";
  ASSERT_EQ(Chain().currTierIdx, 0) << "at its free step";
  ASSERT_EQ(Store::DeferredOrders().size(), 1u) << "the order of the run before, yet to be answered";
  for (int step = 0; step < paidStep; ++step) {
    SCOPED_TRACE(fmt::format("free step {}", step));
    const int64_t boosts = Count(BoostAssistantSpeed) + Count(BoostStationSpeed);
    EXPECT_TRUE(G::ChainedOfferManager->TryClaimFreeTier(rewards)) << "claimed while the order awaits";
    EXPECT_EQ(Count(BoostAssistantSpeed) + Count(BoostStationSpeed) - boosts, 1);
  }
  ASSERT_EQ(Chain().currTierIdx, paidStep) << "the paid step on offer";
  Chain().lastPurchasedTierIdx = paidStep;
  G::ChainedOfferManager->TryPurchase();
  EXPECT_FALSE(StepUntil([] { return Store::IsAsking(); }, 2)) << "asked of the store while its order awaits";

  const int64_t gems = Count(Gems);
  WallClock::Skip(TimeSpan::FromSeconds(kADay + 1));
  Play("wait 12");
  EXPECT_TRUE(Store::DeferredOrders().empty()) << "approved as the game ran";
  EXPECT_EQ(Count(Gems) - gems, 300) << "the paid step's goods";
  EXPECT_EQ(Chain().currTierIdx, paidStep + 1) << "moved on from the step that the order paid";
}

}  // namespace
