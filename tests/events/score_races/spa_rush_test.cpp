// The spa rush: customers served in won levels climb its milestones, each claimed once, in the popup's opening.
#include "events/spa_rush/lo_spa_rush_manager.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/core/date_time.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_condition_manager.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

class SpaRushTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 70);
    Play("until playButton\nwait 2");
    Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CustomerFrenzy, kDay, "theme1", 0));
    Await(Rush().CheckSchedule());
    ASSERT_TRUE(Rush().IsLiveOpsAvailable());
  }

  static LOSpaRushManager& Rush() { return *G::loSpaRushManager; }
  static LOSpaRushData& Record() { return G::userData->loSpaRushData; }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

TEST_F(SpaRushTest, PointsClimbTheLadderAndEachOpeningClaimsOneMilestone) {
  EXPECT_EQ(Rush().GetRequiredPoint(), 5);
  Rush().AddSpaRushPoints(12);
  EXPECT_TRUE(Rush().pointChanged);
  EXPECT_TRUE(Rush().IsMilestoneReached());
  EXPECT_FLOAT_EQ(Rush().GetMilestoneProgress(-1), 1) << "clamped within the milestone";
  EXPECT_FLOAT_EQ(Rush().GetOverallProgress(), (2 + 2.0f / 5) / 3) << "two milestones reached, 2 of the third's 5";

  const int64_t energy = Count(CurrencyType::InfiniteEnergy);
  Play("wait 1");
  Detach(G::uiRoot->ShowLOSpaRushPopup(false));
  Play("until SpaRushGenericRewardWindow\nwait 2\ntap racePrizeContinue\nuntil-gone SpaRushGenericRewardWindow");
  EXPECT_EQ(Record().milestoneIndexCheck, 1) << "claimed milestone 5";
  EXPECT_GT(Count(CurrencyType::InfiniteEnergy), energy);
  Play("until-gone SpaRushPopup\nwait 1");

  Detach(G::uiRoot->ShowLOSpaRushPopup(false));
  Play("until SpaRushGenericRewardWindow\nwait 2\ntap racePrizeContinue\nuntil-gone SpaRushGenericRewardWindow");
  EXPECT_EQ(Record().milestoneIndexCheck, 2) << "then milestone 10, at the next opening";
  EXPECT_FALSE(Rush().IsMilestoneReached());
}

// A level's customers count once it is won: a lost level adds nothing; the lobby's badge shows what a won level
// served, and the lobby claims the milestone they reach.
class SpaRushLevelTest : public SpaRushTest {
 protected:
  void PlayLevelServing(int served, bool won) {
    // As the lobby does when it shows with the event on, before the level.
    G::lobbyUI->SetupEventBadges();
    G::lobbyUI->SortLeftBadges();
    Play(
        "tap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\ntap LevelIntro\n"
        "until-gone LevelIntro\nuntil PauseButton\nwait 2");
    G::levelProgress->ServedCustomerPatience.assign(served, 1.0f);
    G::winConditionManager->EndLevel(/*levelFailed=*/!won);
  }
};

TEST_F(SpaRushLevelTest, ALostLevelAddsNothing) {
  PlayLevelServing(7, false);
  Play("until Defeat\nwait 1");
  EXPECT_EQ(Record().spaRushPoint, 0);
  EXPECT_FALSE(Rush().pointChanged);
}

TEST_F(SpaRushLevelTest, AWonLevelShowsTheCustomersItServedAndTheLobbyClaimsTheirMilestone) {
  PlayLevelServing(12, true);
  Play("wait 1");
  EXPECT_EQ(Record().spaRushPoint, 12);
  Play("until Victory/continueButton\nwait 2\ntap Victory/continueButton\nuntil \"+12\"");
  EXPECT_TRUE(Sees("loSpaRushBadge")) << "the gain shows on the spa rush's badge, which no other race has here";
  // The lobby's claim flow opens the prize by itself, after the piggy bank and the dollar dash that the won level
  // filled too; the player closes or claims each as it comes.
  for (int wait = 0; wait < 90 && Record().milestoneIndexCheck < 1; ++wait) {
    if (Sees("PiggyWindow/closeButton")) Play("tap PiggyWindow/closeButton\nuntil-gone PiggyWindow");
    if (Sees("raceClaimButton")) Play("tap raceClaimButton");
    if (Sees("DollarDashPopup/closeButton") && !Sees("raceClaimButton"))
      Play("wait 2\ntap DollarDashPopup/closeButton");
    if (Sees("racePrizeContinue")) Play("tap racePrizeContinue");
    Play("wait 0.5");
  }
  EXPECT_EQ(Record().milestoneIndexCheck, 1) << "the lobby's visit claimed milestone 5, and only that";
  Play("wait 2\ntap racePrizeContinue\nuntil-gone SpaRushGenericRewardWindow");
}

TEST_F(SpaRushTest, TheLastMilestoneEndsTheEventAndIsPaidOnce) {
  Record().milestoneIndexCheck = 2;
  Rush().AddSpaRushPoints(15);
  ASSERT_TRUE(Rush().IsMilestoneReached());
  const int64_t boosts = Count(CurrencyType::BoostStationSpeed);
  Detach(G::uiRoot->ShowLOSpaRushPopup(false));
  Play(
      "until SpaRushRewardWindow\nwait 1\ntap racePrizeClaim\nwait 3\ntap racePrizeContinue\nuntil-gone "
      "SpaRushRewardWindow");
  EXPECT_EQ(Count(CurrencyType::BoostStationSpeed) - boosts, 1);
  EXPECT_TRUE(Record().allRewardClaimed);
  EXPECT_TRUE(Record().hasShowEventEndPopup);
  EXPECT_EQ(Record().milestoneIndexCheck, 2) << "the index stays on the last milestone";
  EXPECT_FALSE(Rush().IsLiveOpsAvailable());
  EXPECT_EQ(Rush().GetRemainingTime(), TimeSpan());
  Rush().AddSpaRushPoints(5);
  EXPECT_EQ(Record().spaRushPoint, 15) << "an ended event takes no points";
}

// Points come from a passed level, so the win streak no longer has it at stake: any points, none included, clear the
// flag while the event runs; an ended event takes nothing and leaves the flag alone.
TEST_F(SpaRushTest, PointsClearTheWinStreaksStakeOnlyWhileTheEventRuns) {
  bool& atStake = G::userData->loWinStreakData.winStreakAtStake;
  for (const int points : {0, 4}) {
    SCOPED_TRACE(points);
    atStake = true;
    Rush().AddSpaRushPoints(points);
    EXPECT_FALSE(atStake);
  }
  Record().allRewardClaimed = true;
  ASSERT_FALSE(Rush().IsLiveOpsAvailable());
  atStake = true;
  Rush().AddSpaRushPoints(4);
  EXPECT_TRUE(atStake);
}

// Two openings racing for one reached milestone: only the claim that paid moves the ladder on.
TEST_F(SpaRushTest, ASecondClaimOfAPaidMilestoneNeitherPaysNorSkipsTheNext) {
  Rush().AddSpaRushPoints(5);
  const int64_t boosts = Count(CurrencyType::BoostStationSpeed);
  auto first = Rush().ClaimMilestoneReward();
  auto second = Rush().ClaimMilestoneReward();
  EXPECT_EQ(Record().milestoneIndexCheck, 1);
  EXPECT_EQ(Count(CurrencyType::BoostStationSpeed) - boosts, 1);
  Play("until SpaRushGenericRewardWindow\nwait 1\ntap racePrizeContinue\nuntil-gone SpaRushGenericRewardWindow");
}

TEST_F(SpaRushTest, ASavedMilestoneOrConfigurationBeyondTheTablesIsClampedAndAnEmptyLadderIsUnavailable) {
  Record().milestoneConfigId = 9;
  Record().milestoneIndexCheck = 7;
  Rush().OnPlayerDataLoaded();
  EXPECT_EQ(Rush().GetRequiredPoint(), 15) << "the last milestone of the last table";
  EXPECT_NO_THROW(Rush().GetMilestoneProgress(-1));

  G::gameConfig->scheduledLiveOpsConfig.scheduledSpaRushConfigs.back().milestoneConfig.milestones.clear();
  Rush().OnPlayerDataLoaded();
  EXPECT_FALSE(Rush().IsLiveOpsAvailable());
  EXPECT_FALSE(Rush().IsMilestoneReached());
  EXPECT_EQ(Rush().GetRequiredPoint(), 0);
}

// The spa rush as the schedule serves it, on a Sunday, so that it is still on when the game comes back from a kill.
class SpaRushOnSundayTest : public SpaRushTest {
 protected:
  void SetUp() override {
    WallClock::UseVirtualTime(DateTime::FromDate(2026, 3, 8, 12));
    JoinAtLevel70();
  }
  void JoinAtLevel70() {
    StartAt(game, 70);
    Play("until playButton\nwait 2");
    Await(Rush().CheckSchedule());
    ASSERT_TRUE(Rush().IsLiveOpsAvailable());
  }
};

// The popup claims the milestone as it opens and shows its prize; the game is killed at moments from the opening to
// the prize's window, and once back the player opens the popup again if the milestone still waits. It is paid once.
TEST_F(SpaRushOnSundayTest, AKillAtAnyMomentOfTheOpeningThatClaimsPaysItExactlyOnce) {
  for (const float seconds : {0.0f, 0.3f, 0.6f, 1.0f, 2.5f}) {
    SCOPED_TRACE(seconds);
    JoinAtLevel70();
    Rush().AddSpaRushPoints(6);
    G::Save(false);  // As the level's end does.
    const int64_t boosts = Count(CurrencyType::BoostStationSpeed);
    Detach(G::uiRoot->ShowLOSpaRushPopup(false));
    Play(fmt::format("wait {}", seconds));
    KillAndBoot();
    Play("until playButton\nwait 3");
    ASSERT_TRUE(Rush().IsLiveOpsAvailable());
    if (Rush().IsMilestoneReached()) {
      Detach(G::uiRoot->ShowLOSpaRushPopup(false));
      Play("until SpaRushGenericRewardWindow");
    }
    if (Sees("SpaRushGenericRewardWindow"))
      Play("wait 2\ntap racePrizeContinue\nuntil-gone SpaRushGenericRewardWindow\nwait 1");
    EXPECT_EQ(Count(CurrencyType::BoostStationSpeed) - boosts, 1);
    EXPECT_EQ(Record().milestoneIndexCheck, 1);
  }
}

TEST_F(SpaRushTest, AKillDuringAClaimPaysItExactlyOnce) {
  Rush().AddSpaRushPoints(6);
  G::Save(false);
  const int64_t boosts = Count(CurrencyType::BoostStationSpeed);
  Detach(G::uiRoot->ShowLOSpaRushPopup(false));
  Play("until SpaRushGenericRewardWindow");
  KillAndBoot();
  Play("until playButton\nwait 3");
  EXPECT_EQ(Count(CurrencyType::BoostStationSpeed) - boosts, 1);
  EXPECT_EQ(Record().milestoneIndexCheck, 1);
}

}  // namespace
