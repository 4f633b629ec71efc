// The dollar dash: level cash against cumulative tiers, claims in order that pay once, and the event's end.
#include "events/dollar_dash/dollar_dash_manager.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "framework/time_manager.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/auto_surfacing_popup_type.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

class DollarDashTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 11);
    Play("until playButton\nwait 2");
    ASSERT_TRUE(Dash().isEventAvailable) << "the first event starts once level 10 is won";
    Record().hasShownUnlockFTUE = true;  // As the intro does.
    // The rules on the built-in tiers of 100 cash each, whatever goals the live-ops service sends.
    G::gameConfig->dollarDashConfig.firstTimeEventConfig = DollarDashConfig::GetDefault().firstTimeEventConfig;
    Dash().isEventAvailable = false;
    Await(Dash().CheckSchedule());
  }

  static DollarDashManager& Dash() { return *G::DollarDashManager; }
  static DollarDashData& Record() { return G::userData->dollarDashData; }
  static int64_t Gems() { return G::playerCurrencyService->GetCount(CurrencyType::Gems); }
  static void EndLevel(std::vector<LevelReward> lines) { Dash().OnLevelEnd(lines); }
  static void EndLevelWithCash(int cash) { EndLevel({{PlayerCurrency::Coins(cash), LevelRewardSource::TotalRewards}}); }
  // As after a restart: the event is set up again from the save.
  static void Reload() {
    Dash().OnPlayerDataLoaded();
    Await(Dash().CheckSchedule());
  }
  // Opens the window with a reached tier and takes each claim window as it comes.
  void ClaimInWindow(int claims) {
    G::uiRoot->ShowDollarDashPopup(DollarDashReason::HasReward);
    for (int i = 0; i < claims; ++i)
      Play("until SpaRushRewardClaimWindow\nwait 1\ntap raceClaimButton\nuntil-gone SpaRushRewardClaimWindow");
  }
};

// The first event begins once level 10 is won: its intro opens by itself in the lobby, and it runs for two days.
class DollarDashFirstEventTest : public GameTest {};

TEST_F(DollarDashFirstEventTest, WinningLevelTenOpensTheIntroOfATwoDayEvent) {
  StartAt(game, 10);
  Play("until playButton\nwait 2");
  ASSERT_FALSE(G::DollarDashManager->isEventAvailable);
  // The save of start-at has just been offered every self-opening popup; this player has not met this one.
  G::userData->popupAutoSurfaceData[static_cast<size_t>(AutoSurfacingPopupType::CashFrenzyPreset)] = {
      .popupType = AutoSurfacingPopupType::CashFrenzyPreset};
  Play(
      "tap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\ntap LevelIntro\nuntil "
      "PauseButton\nwait 3");
  F::DebugEndGame(/*victory=*/true, /*withMoney=*/true);
  Play("until Victory/continueButton\nwait 2\ntap Victory/continueButton\nuntil DollarDashPopup\nwait 1");
  EXPECT_TRUE(G::userData->dollarDashData.hasShownUnlockFTUE) << "the popup opened with its intro";
  constexpr int64_t kTwoDays = 2 * 24 * 60 * 60;
  EXPECT_NEAR(G::userData->dollarDashData.endTimeFTUE - G::time->NowUnixTimeStamp(), kTwoDays, 120);
}

// After the first event, a scheduled dash opens among the week's races, one race after the other, and counts from
// its intro on.
TEST_F(DollarDashFirstEventTest, AScheduledDashOpensWithTheWeeksRacesAndCountsFromItsIntro) {
  StartAt(game, 80);
  Play("until playButton\nwait 2");
  DollarDashData& record = G::userData->dollarDashData;
  record = {.hasShownTeaserFTUE = true, .hasDoneFTUE = true};
  constexpr int64_t kDay = 24 * 60 * 60;
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CashFrenzy, kDay, "theme1", 0));
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CustomerFrenzy, kDay, "theme1", 0));
  Await(G::DollarDashManager->CheckSchedule());
  Await(G::loSpaRushManager->CheckSchedule());
  ASSERT_TRUE(G::DollarDashManager->isEventAvailable);
  G::userData->popupAutoSurfaceData[static_cast<size_t>(AutoSurfacingPopupType::WeeklyEvents)] = {
      .popupType = AutoSurfacingPopupType::WeeklyEvents};
  Detach(
      G::popupAutoSurfaceManager->ShowPopup(AutoSurfacingPopupType::WeeklyEvents, AutoSurfaceSource::SessionStart, {}));
  Play("until DollarDashPopup\nwait 4");
  EXPECT_FALSE(Sees("SpaRushPopup")) << "the spa rush waits for the dash to close";
  EXPECT_TRUE(record.hasShownUnlockFTUE);
  Play("tap DollarDashPopup/closeButton\nuntil-gone DollarDashPopup\nuntil SpaRushPopup\nwait 2");
  Play("tap SpaRushPopup/buttonClose\nuntil-gone SpaRushPopup");
  G::DollarDashManager->OnLevelEnd({{PlayerCurrency::Coins(80), LevelRewardSource::TotalRewards}});
  EXPECT_EQ(record.currentEventPoint, 80);
}

TEST_F(DollarDashTest, ALevelOfTwoHundredFiftyCashReachesOneTierAtATimeAndPaysFiftyThenSixtyGems) {
  EndLevelWithCash(250);
  EXPECT_EQ(Record().currentEventPoint, 250);
  EXPECT_EQ(Record().currentEventHighestTier, 1) << "one level raises the reported tier by one";
  EXPECT_TRUE(Dash().CanClaimReward());
  EXPECT_EQ(Dash().GetProgressText(), "250/100") << "the count tells all the cash past the tier's goal";

  const int64_t before = Gems();
  ClaimInWindow(2);
  Play("wait 2");
  EXPECT_EQ(Gems() - before, 50 + 60);
  EXPECT_EQ(Record().currenteventClaimCount, 2);
  EXPECT_EQ(Dash().GetProgressText(), "50/100");
  EXPECT_FALSE(Dash().CanClaimReward());
  Play("tap DollarDashPopup/closeButton\nuntil-gone DollarDashPopup");
}

TEST_F(DollarDashTest, OnlyTheLevelsTotalCashCountsAndDoublingItNeverRaisesTheTier) {
  EndLevel({{PlayerCurrency::Coins(90), LevelRewardSource::BaseAndTips},
            {PlayerCurrency::Coins(40), LevelRewardSource::TotalRewards},
            {PlayerCurrency::Gems(5), LevelRewardSource::TotalRewards}});
  EXPECT_EQ(Record().currentEventPoint, 40);
  Dash().OnDoubleLevelReward(PlayerCurrency::Coins(70));
  Dash().OnDoubleLevelReward(PlayerCurrency::Gems(70));
  EXPECT_EQ(Record().currentEventPoint, 110);
  EXPECT_EQ(Dash().JustReceivedPointsAmount(), 110);
  EXPECT_EQ(Record().currentEventHighestTier, 0);

  Record().hasShownUnlockFTUE = false;
  EndLevelWithCash(500);
  EXPECT_EQ(Record().currentEventPoint, 110) << "nothing counts before the intro was seen";
}

TEST_F(DollarDashTest, TheFifthTierPaysOneHundredGemsAndEndsTheFirstEvent) {
  Record().currentEventPoint = 500;
  Record().currenteventClaimCount = 4;
  Reload();
  EXPECT_EQ(Dash().currentDollarDashTier, 4);
  EXPECT_TRUE(Dash().ReachedLastMilestone());
  const int64_t before = Gems();
  ClaimInWindow(1);
  Play("until-gone DollarDashPopup");
  EXPECT_EQ(Gems() - before, 100);
  EXPECT_TRUE(Record().hasDoneFTUE);
  EXPECT_FALSE(Record().isActive);
  EXPECT_FALSE(Dash().isEventAvailable);
  EXPECT_EQ(Dash().currentDollarDashTier, 4) << "the tier never passes the last";
}

// The count within a tier runs past its goal until the tier is claimed; the bar under it stops at full.
TEST_F(DollarDashTest, TheCountRunsPastItsTiersGoalWhileTheBarStopsAtFull) {
  const struct {
    int points, claimed;
    const char* text;
    float fill;
  } kCases[] = {{0, 0, "0/100", 0}, {250, 0, "250/100", 1}, {250, 2, "50/100", 0.5f}, {340, 2, "140/100", 1}};
  for (const auto& [points, claimed, text, fill] : kCases) {
    SCOPED_TRACE(text);
    Record().currentEventPoint = points;
    Record().currenteventClaimCount = claimed;
    Reload();
    EXPECT_EQ(Dash().GetProgressText(), text);
    EXPECT_FLOAT_EQ(Dash().GetCurrentBarFill(), fill);
  }
  EXPECT_FLOAT_EQ(Dash().GetCurrentProgressPercentage(), 1.4f) << "the share itself is left whole";
}

// A player who quit while the last reward window was open had every tier claimed and the event never ended.
TEST_F(DollarDashTest, AFirstEventWithEveryTierClaimedEndsAtTheNextScheduleCheck) {
  Record().currenteventClaimCount = 5;
  Record().currentEventPoint = 600;
  Reload();
  EXPECT_TRUE(Record().hasDoneFTUE);
  EXPECT_FALSE(Dash().isEventAvailable);
  EXPECT_FALSE(Dash().CanClaimReward());
}

// A cloud load brings another record; the tier of the old one must not be paid from it.
TEST_F(DollarDashTest, ALoadedSaveIsClaimedFromItsOwnTier) {
  Record().currentEventPoint = 400;
  Record().currenteventClaimCount = 3;
  Reload();
  ASSERT_EQ(Dash().currentDollarDashTier, 3);

  Dash().OnPlayerDataLoaded();
  EXPECT_FALSE(Dash().isEventAvailable);
  EXPECT_FALSE(Dash().CanClaimReward()) << "nothing is paid before the new record's event is set up";
  Record().currenteventClaimCount = 0;
  Record().currentEventPoint = 150;
  Await(Dash().CheckSchedule());
  EXPECT_EQ(Dash().currentDollarDashTier, 0);
  const int64_t before = Gems();
  std::vector<PlayerCurrency> furniture;
  Dash().ClaimReward(furniture);
  EXPECT_EQ(Gems() - before, 50);
}

TEST_F(DollarDashTest, AKillAtAnyMomentOfAClaimPaysItExactlyOnce) {
  for (const float seconds : {0.0f, 0.2f, 0.5f, 1.0f, 2.5f}) {
    SCOPED_TRACE(seconds);
    StartAt(game, 11);
    Play("until playButton\nwait 2");
    Record().hasShownUnlockFTUE = true;
    ASSERT_TRUE(Dash().CurrentEvent());
    EndLevelWithCash(Dash().CurrentEvent()->rewardBreakpoints.at(0));  // The first tier, of the goals sent.
    G::Save(false);                                                    // As the level's end does.
    const int64_t before = Gems();
    G::uiRoot->ShowDollarDashPopup(DollarDashReason::HasReward);
    Play(fmt::format("wait {}", seconds));
    KillAndBoot();
    Play("until playButton\nwait 3");
    Record().hasShownUnlockFTUE = true;
    if (Dash().CanClaimReward()) ClaimInWindow(1);
    Play("wait 2");
    EXPECT_EQ(Gems() - before, 50);
    EXPECT_EQ(Record().currenteventClaimCount, 1);
  }
}

// A scheduled event of a segment beyond the reward tables takes the last table rather than failing.
TEST_F(DollarDashTest, AScheduledEventOfAnUnknownSegmentTakesTheLastTable) {
  Record().hasDoneFTUE = true;
  Record().isActive = false;
  Dash().OnPlayerDataLoaded();
  auto& tables = G::gameConfig->scheduledLiveOpsConfig.scheduledDollarDashConfigs;
  tables.back().rewardBreakpoints = {7, 14};
  tables.back().RewardConfig.resize(2);
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CashFrenzy, 3600, "theme1", 9));
  Play("wait 2");
  Await(Dash().CheckSchedule());
  ASSERT_TRUE(Dash().isEventAvailable);
  EXPECT_EQ(Record().segment, 9);
  EXPECT_EQ(Dash().TierCount(), 2);
  EXPECT_EQ(Dash().GetProgressText(), "0/7");
}

}  // namespace
