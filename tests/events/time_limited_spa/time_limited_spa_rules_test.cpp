// The event spa's rules, with a joined event: its prices, income, chests, offer tiers, and what its end and a new
// event pay and keep, also across a restart.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/offer_records.h"
#include "data/save/user_data.h"
#include "engine/core/date_time.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/time_manager.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class TlsRules : public TimeLimitedSpaTest {
 protected:
  void SetUp() override { StartAt(kUnlockedLevel); }

  static TimeLimitedSpaManager& EventSpa() { return *G::timeLimitedSpaManager; }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  static int64_t Now() { return G::time->NowUnixTimeStamp(); }
  static std::vector<std::pair<CurrencyType, int64_t>> Lines(const std::vector<PlayerCurrency>& rewards) {
    std::vector<std::pair<CurrencyType, int64_t>> lines;
    for (const PlayerCurrency& reward : rewards) lines.emplace_back(reward.type, reward.count);
    return lines;
  }
  // As if the joined event had ended a little while ago, with the player holding these coins.
  static void EndEvent(int64_t coins) {
    Saved().endTime = Now() - 60;
    G::userData->Currencies.CoinsTLS = coins;
  }
};

TEST_F(TlsRules, RetriesCostMoreEachTimeUntilTheLastPriceAndAWinStartsAgain) {
  std::vector<int> prices;
  for (int retry = 0; retry < 6; ++retry) {
    prices.push_back(EventSpa().GetRetryGemPrice());
    EventSpa().CacheTLSLastProgress();
    EventSpa().OnRetryLevel();
  }
  EXPECT_THAT(prices, ElementsAre(100, 150, 200, 250, 250, 250));
  EventSpa().OnTLSLevelWin();
  EXPECT_EQ(EventSpa().GetRetryGemPrice(), 100);
  // However many retries moved the saved level, a win counts one level from where the play started.
  EXPECT_EQ(Saved().currentLevel, 2);
}

TEST_F(TlsRules, TheDailyIncomeGrowsEveryFiveLevelsDoublesByAdvertAndThenWaitsADay) {
  Saved().currentLevel = 9;
  EXPECT_EQ(EventSpa().GetDailyIncomeAmount(true), 1200);
  Saved().currentLevel = 11;
  EXPECT_TRUE(EventSpa().IsDailyIncomeUnlocked());
  EXPECT_TRUE(EventSpa().IsDailyIncomeClaimable());
  EXPECT_EQ(EventSpa().GetDailyIncomeAmount(true), 1400);
  const int64_t coins = Count(CurrencyType::CoinsTLS);
  ASSERT_TRUE(EventSpa().ClaimDailyIncome(/*isWatchedRV=*/true));
  EXPECT_EQ(Count(CurrencyType::CoinsTLS), coins + 2800);
  EXPECT_FALSE(EventSpa().IsDailyIncomeClaimable());
  EXPECT_NEAR(EventSpa().GetCooldownTimeLeft().TotalHours(), 24, 0.01);
  Play("skip 86401");
  EXPECT_TRUE(EventSpa().IsDailyIncomeClaimable());
  ASSERT_TRUE(EventSpa().ClaimDailyIncome(/*isWatchedRV=*/false));
  EXPECT_EQ(Count(CurrencyType::CoinsTLS), coins + 2800 + 1400);
}

TEST_F(TlsRules, LeftoverCoinsChooseTheLastStepWhoseThresholdTheyPassInListOrder) {
  int step = 0;
  EXPECT_TRUE(EventSpa().GetConversionRewards(0, &step).empty());
  EXPECT_EQ(step, -1);
  EventSpa().GetConversionRewards(10000, &step);
  EXPECT_EQ(step, 0);
  EXPECT_THAT(Lines(EventSpa().GetConversionRewards(10001, &step)),
              ElementsAre(Pair(CurrencyType::Gems, 30), Pair(CurrencyType::BoostAssistantSpeed, 1),
                          Pair(CurrencyType::BoostStationSpeed, 1), Pair(CurrencyType::BoostCoins, 1)));
  EXPECT_EQ(step, 1);
  auto& table = G::gameConfig->timeLimitedSpaConfig.currencyConversionConfigs;
  std::swap(table[1], table[2]);  // 0, 100000, 10000: the last passed in list order wins, not the largest.
  EventSpa().GetConversionRewards(200000, &step);
  EXPECT_EQ(step, 2);
}

TEST_F(TlsRules, TheGrandPrizeAddsTheChestsFromTheLastAndListsTheLastChestsKindsFirst) {
  EXPECT_THAT(
      Lines(EventSpa().GetGrandPrizeReward()),
      ElementsAre(Pair(CurrencyType::Gems, 60 + 25 + 20 + 15), Pair(CurrencyType::Coins, 3000 + 1500 + 1000 + 500),
                  Pair(CurrencyType::BoostAssistantSpeed, 2 + 1), Pair(CurrencyType::Furniture, 1),
                  Pair(CurrencyType::BoostCoins, 1), Pair(CurrencyType::BoostStationSpeed, 1)));
}

TEST_F(TlsRules, ChestsAreClaimedInOrderOnceEachAndTheLastCompletesTheEvent) {
  Saved().currentLevel = 11;
  EXPECT_EQ(EventSpa().GetSagaChestDisplayType(1).displayType, ChestDisplayType::Claimable);
  EXPECT_EQ(EventSpa().GetSagaChestDisplayType(2).displayType, ChestDisplayType::Active);
  const int64_t gems = Count(CurrencyType::Gems);
  EventSpa().ClaimChest(1);
  EventSpa().ClaimChest(1);
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 15);
  EXPECT_EQ(EventSpa().GetSagaChestDisplayType(1).displayType, ChestDisplayType::Claimed);
  EXPECT_EQ(EventSpa().GetSagaChestDisplayType(2).displayType, ChestDisplayType::Claimable);
  Saved().currentLevel = 21;
  for (int chest = 2; chest <= 4; ++chest) EventSpa().ClaimChest(chest);
  EXPECT_TRUE(Saved().hasCompleted);
  EXPECT_TRUE(EventSpa().AllLevelCleared());
}

// A chest opens with the win of its own level, the last of its block, and not while that level is still to play.
TEST_F(TlsRules, AChestIsClaimableFromTheWinOfItsLevelOn) {
  struct Row {
    int currentLevel, chestClaimedId, chestId;
    bool claimable;
  };
  for (const Row row : {Row{5, 0, 1, false}, Row{6, 0, 1, true}, Row{10, 1, 2, false}, Row{11, 1, 2, true},
                        Row{20, 3, 4, false}, Row{21, 3, 4, true}}) {
    Saved().currentLevel = row.currentLevel;
    Saved().chestClaimedId = row.chestClaimedId;
    const std::string at = fmt::format("chest {} at level {}", row.chestId, row.currentLevel);
    EXPECT_EQ(EventSpa().IsChestClaimable(row.chestId), row.claimable) << at;
    EXPECT_EQ(EventSpa().IsCurrentChestClaimable(), row.claimable) << at;
    EXPECT_EQ(EventSpa().GetSagaChestDisplayType(row.chestId).displayType,
              row.claimable ? ChestDisplayType::Claimable : ChestDisplayType::Active)
        << at;
  }
}

TEST_F(TlsRules, TheEndPaysItsPendingChestAndTheConversionOnceAlsoAfterARestart) {
  Saved().currentLevel = 6;
  EndEvent(10001);
  const int64_t gems = Count(CurrencyType::Gems);
  const int64_t boosters = Count(CurrencyType::BoostCoins);
  Play("wait 3");
  EXPECT_TRUE(Saved().hasShowEventEndPopup);
  EXPECT_FALSE(Saved().isActive);
  EXPECT_EQ(Saved().chestClaimedId, 1);
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 15 + 30);
  EXPECT_EQ(Count(CurrencyType::BoostCoins), boosters + 1);
  EXPECT_EQ(TimeLimitedSpaManager::OfferData().tier, 4);
  KillAndBoot();
  Play("until playButton\nwait 5");
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 15 + 30);
  EXPECT_EQ(Count(CurrencyType::BoostCoins), boosters + 1);
}

// The end's payment and its record are one write: a kill at any moment of the end flow pays it exactly once.
TEST_F(TlsRules, AKillAtAnyMomentOfTheEndFlowPaysTheConversionExactlyOnce) {
  for (const float seconds : {0.0f, 0.4f, 1.0f, 1.5f, 3.0f}) {
    SCOPED_TRACE(seconds);
    StartAt(kUnlockedLevel);
    EndEvent(10001);
    G::Save(false);
    const int64_t gems = Count(CurrencyType::Gems);
    const std::array boosters = {CurrencyType::BoostAssistantSpeed, CurrencyType::BoostStationSpeed,
                                 CurrencyType::BoostCoins};
    std::vector<int64_t> before;
    for (const CurrencyType booster : boosters) before.push_back(Count(booster));
    Play(fmt::format("wait {}", seconds));
    KillAndBoot();
    Play("until playButton\nwait 5");
    EXPECT_EQ(Count(CurrencyType::Gems), gems + 30);
    for (size_t k = 0; k < boosters.size(); ++k) EXPECT_EQ(Count(boosters[k]), before[k] + 1);
  }
}

// Away through the end of one event and into the next: the old one is settled by its own design before the reset.
TEST_F(TlsRules, ANewEventSettlesTheOneThatEndedWhileThePlayerWasAwayAndThenJoins) {
  TimeLimitedSpaData& saved = Saved();
  saved.bundleId = "Halloween";
  saved.startTime = Now() - 8 * 86400;
  saved.endTime = Now() - 86400;
  saved.currentLevel = 6;
  G::userData->Currencies.CoinsTLS = 10001;
  const int64_t gems = Count(CurrencyType::Gems);
  Detach(EventSpa().CheckTimeLimitedSpaEvent());
  Play("wait 5");
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 15 + 30);
  EXPECT_EQ(saved.bundleId, G::liveEventManager->activeTimeLimitedSpa->themeId);
  EXPECT_TRUE(saved.isActive);
  EXPECT_EQ(saved.currentLevel, 1);
  EXPECT_EQ(saved.chestClaimedId, 0);
  EXPECT_EQ(G::userData->Currencies.CoinsTLS, 0);
}

// The manager works in the events of the theme that it was bought for: joining one gives it back, joining another
// takes it away, and one that came before any event was joined, whose order named no event, is the first event's.
TEST_F(TlsRules, AJoinedEventHasTheManagerBoughtForItsTheme) {
  const std::string theme = G::liveEventManager->activeTimeLimitedSpa->themeId;
  const std::string other = theme == "Halloween" ? "Christmas" : "Halloween";
  const int ofTheme = EventSpa().GetTLSManagerIndexFrom(theme), ofOther = EventSpa().GetTLSManagerIndexFrom(other);
  ASSERT_GE(ofTheme, 0);
  struct Row {
    const char* name;
    std::string eventBefore;
    int32_t held;
    std::vector<int32_t> boughtFor;
    int64_t had;
    std::vector<int32_t> boughtForAfter;
  };
  const Row rows[] = {
      {"none bought", other, 0, {}, 0, {}},
      {"bought in an earlier event of the theme", other, 1, {ofOther, ofTheme}, 1, {ofOther, ofTheme}},
      {"bought in an event of another theme", other, 1, {ofOther}, 0, {ofOther}},
      {"come before any event was joined", "", 1, {}, 1, {ofTheme}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Saved() = {.bundleId = row.eventBefore, .startTime = Now() - 8 * 86400, .endTime = Now() - 86400};
    G::userData->Currencies.PremiumManagerTLS = row.held;
    G::userData->Currencies.TLSManagerPurchasedIndexList = row.boughtFor;
    Detach(EventSpa().CheckTimeLimitedSpaEvent());
    Play("wait 5");
    ASSERT_TRUE(Saved().isActive);
    ASSERT_EQ(Saved().bundleId, theme);
    EXPECT_EQ(Count(CurrencyType::PremiumManagerTLS), row.had);
    EXPECT_EQ(G::userData->Currencies.TLSManagerPurchasedIndexList, row.boughtForAfter);
  }
}

TEST_F(TlsRules, ATeaserThatRunsOutOfTimeToJoinLeavesNoBadgeBehind) {
  Saved() = {};
  G::liveEventManager->activeTimeLimitedSpa->endTimeInSec = Now() + 600;
  // The check that stops short of joining has no wait.
  Detach(EventSpa().CheckTimeLimitedSpaEvent());
  EXPECT_FALSE(EventSpa().timeLimitedSpaExists);
  EXPECT_FALSE(Saved().isActive);
}

TEST_F(TlsRules, TheOfferFollowsItsTiersAndTheFollowUpComesAfterItsCooldown) {
  ASSERT_TRUE(EventSpa().tlsIapOffer);
  Saved().currentLevel = G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel;
  EventSpa().ResetTlsOfferData();
  EventSpa().CheckTlsOffer();
  const TimeLimitedSpaOfferData& offer = TimeLimitedSpaManager::OfferData();
  EXPECT_EQ(offer.tier, 1);
  EXPECT_TRUE(EventSpa().IsTlsOfferActive());
  const auto pair = EventSpa().GetOfferType(1);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_NE(pair[0], pair[1]);
  EventSpa().OnOfferPurchased(pair[0]);
  EventSpa().OnOfferPurchased(pair[1]);
  // Sold out at once; the follow-up starts a cooldown after the first pair's planned end, a day after that.
  EXPECT_EQ(offer.tier, 2);
  EXPECT_FALSE(EventSpa().IsTlsOfferActive());
  Play("skip 90000");
  EXPECT_FALSE(EventSpa().IsTlsOfferActive());
  Play("skip 86400\nwait 2");
  EXPECT_TRUE(EventSpa().IsTlsOfferActive());
  // Both were bought, so the follow-up offers the second again beside its own.
  EXPECT_THAT(EventSpa().GetOfferType(2), ElementsAre(pair[1], testing::Ne(pair[1])));
}

}  // namespace
