// The win streak: its preset and scheduled events, points and losses, milestones, the claim and the end.
#include "events/win_streak/lo_win_streak_manager.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/schedule_rules.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "simulation/level/win_condition_manager.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/auto_surfacing_popup_type.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

constexpr int64_t kDay = 86400;

class LOWinStreakManagerTest : public GameTest {
 protected:
  void SetUp() override { BootAt(61); }

  void BootAt(int level) {
    StartAt(game, level);
    Play("until playButton\nwait 3");
    ASSERT_EQ(G::sceneLoader->StageType, StageType::Lobby);
  }

  static LOWinStreakManager& Streak() { return *G::loWinStreakManager; }
  static LOWinStreakData& Data() { return G::userData->loWinStreakData; }
  static int64_t Now() { return G::time->NowUnixTimeStamp(); }
  static void Check() { Await(Streak().CheckSchedule()); }
  static void Win(int times = 1) {
    for (int i = 0; i < times; ++i) {
      Data().winStreakAtStake = true;
      Streak().AddWinStreak();
    }
  }
  // The schedule joins the player into a new occurrence of the win streak that starts now.
  static void JoinNewOccurrence(int64_t seconds) {
    Detach(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreak, seconds, "theme1", 0));
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

TEST_F(LOWinStreakManagerTest, ThePresetEventStartsAtTheUnlockAndLastsTwoDays) {
  EXPECT_TRUE(Streak().IsLiveOpsUnlocked());
  EXPECT_FALSE(Streak().HasDoneFTUE());
  ASSERT_TRUE(Streak().IsLiveOpsAvailable()) << "the lobby's schedule check started it";
  EXPECT_FALSE(Data().isScheduledEvent);
  EXPECT_EQ(Data().theme, "default");
  EXPECT_NEAR(Streak().GetRemainingTime().TotalSeconds(), 2 * kDay, 60);
  EXPECT_EQ(Streak().GetRequiredPoint(), 5);
  EXPECT_EQ(Streak().GetGrandPrizeRequiredPoint(), 15);
}

TEST_F(LOWinStreakManagerTest, BelowItsUnlockOnlyTheTeaserShows) {
  game.Quit();
  BootAt(56);
  EXPECT_FALSE(Streak().IsLiveOpsUnlocked());
  EXPECT_FALSE(Streak().IsLiveOpsAvailable());
  EXPECT_TRUE(Streak().ShouldShowTeaserBadge());
  EXPECT_EQ(Data().startTime, 0) << "no event starts before the unlock";
}

TEST_F(LOWinStreakManagerTest, WinsCountAndALossTakesThemAll) {
  Win(5);
  EXPECT_EQ(Streak().GetCurrentPoint(), 5);
  EXPECT_TRUE(Streak().IsMilestoneReached());
  EXPECT_TRUE(Streak().pointChanged);

  // Playing on keeps the points and aims at the next milestone, whose prize is the only one left to claim.
  Streak().AdvanceMilestone();
  EXPECT_EQ(Data().milestoneIndexCheck, 1);
  EXPECT_FALSE(Streak().IsMilestoneReached());
  EXPECT_EQ(Streak().GetRequiredPoint(), 10);

  Data().winStreakAtStake = true;
  Streak().LoseWinStreak();
  EXPECT_EQ(Streak().GetCurrentPoint(), 0);
  EXPECT_EQ(Data().milestoneIndexCheck, 0);
  EXPECT_FALSE(Data().winStreakAtStake);
  EXPECT_EQ(Data().trackingCycleAttempts, 1);
}

TEST_F(LOWinStreakManagerTest, TheBarGivesEachMilestoneAnEqualShare) {
  // Milestones at 5, 10 and 15 points.
  const std::pair<int, float> cases[] = {{0, 0}, {1, 0.2f / 3}, {5, 1.0f / 3}, {7, 1.4f / 3}, {15, 1}, {20, 1}};
  for (const auto& [points, progress] : cases) {
    Data().winStreakPoint = points;
    EXPECT_NEAR(Streak().GetOverallProgress(), progress, 1e-5) << points << " points";
  }
}

TEST_F(LOWinStreakManagerTest, TheGrandPrizeIsPaidOnceAndEndsThePresetEvent) {
  Win(15);
  Data().milestoneIndexCheck = 2;
  const int64_t energyBefore = Count(CurrencyType::InfiniteEnergy);
  const int64_t patienceBefore = Count(CurrencyType::RestorePatienceHelper);
  Streak().ClaimMilestoneReward();
  EXPECT_TRUE(Data().rewardClaimed);
  EXPECT_TRUE(Data().hasShowEventEndPopup);
  EXPECT_TRUE(Data().hasDoneFTUE);
  EXPECT_EQ(Data().trackingCyclesCompleted, 1);
  EXPECT_EQ(Count(CurrencyType::RestorePatienceHelper), patienceBefore + 1);
  EXPECT_GT(Count(CurrencyType::InfiniteEnergy), energyBefore);

  Streak().ClaimMilestoneReward();
  EXPECT_EQ(Count(CurrencyType::RestorePatienceHelper), patienceBefore + 1) << "a second claim pays nothing";
  EXPECT_FALSE(Streak().IsLiveOpsAvailable());
  Play(
      "until WinStreakRewardWindow\ntap claimButton\nwait 3\ntap tapToContinueButton\nuntil-gone "
      "WinStreakRewardWindow");
}

TEST_F(LOWinStreakManagerTest, AKillJustAfterTheClaimLeavesItPaidExactlyOnce) {
  Win(5);
  const int64_t before = Count(CurrencyType::BoostStationSpeed);
  Streak().ClaimMilestoneReward();
  KillAndBoot();
  EXPECT_TRUE(Data().rewardClaimed);
  EXPECT_EQ(Count(CurrencyType::BoostStationSpeed), before + 1);
  EXPECT_FALSE(Streak().IsMilestoneReached());
}

// The player takes the milestone's prize through the popup, the choice and its confirmation; the game is killed at
// each step of the way, and once back the prize is taken again wherever it stood. It is paid once in all.
TEST_F(LOWinStreakManagerTest, AKillAtAnyStepOfTakingThePrizePaysItExactlyOnce) {
  const std::string choice = "until WinStreakChooseRewardPopup\nwait 1";
  const std::string confirmation = choice + "\ntap buttonLeftPrize\nuntil WinStreakConfirmationPopup";
  const std::string taken = confirmation + "\ntap buttonYes";
  const std::string steps[] = {
      "wait 0.5",  // the popup opening
      choice,
      confirmation,
      taken,
      taken + "\nuntil WinStreakGenericRewardWindow\nwait 1",  // the prize's window
  };
  for (const std::string& step : steps) {
    SCOPED_TRACE(step);
    BootAt(61);
    Win(5);
    G::Save(false);  // As the level's end does.
    const int64_t boosts = Count(CurrencyType::BoostStationSpeed);
    Detach(G::uiRoot->ShowLOWinStreakPopup(false));
    Play(step);
    KillAndBoot();
    Play("until playButton\nwait 3");
    if (!Data().rewardClaimed) {
      if (!Sees("WinStreakChooseRewardPopup")) {
        if (!Sees("WinStreakPopup")) Detach(G::uiRoot->ShowLOWinStreakPopup(false));
        Play("until WinStreakChooseRewardPopup\nwait 1");
      }
      Play("tap buttonLeftPrize\nuntil WinStreakConfirmationPopup\ntap buttonYes\nuntil WinStreakGenericRewardWindow");
    }
    if (Sees("WinStreakGenericRewardWindow"))
      Play("wait 1\ntap tapToContinueButton\nuntil-gone WinStreakGenericRewardWindow\nwait 2");
    EXPECT_TRUE(Data().rewardClaimed);
    EXPECT_EQ(Count(CurrencyType::BoostStationSpeed), boosts + 1);
    EXPECT_FALSE(Streak().IsLiveOpsAvailable()) << "taking the prize ends the event";
  }
}

TEST_F(LOWinStreakManagerTest, AWinWhileTheEventIsHeldBackStillTakesTheStreakOffStake) {
  // As during a live-op download: the event neither counts nor shows, but the won level must not count as lost.
  Data().rewardClaimed = true;
  ASSERT_FALSE(Streak().IsLiveOpsAvailable());
  Win();
  EXPECT_FALSE(Data().winStreakAtStake);
  Data().rewardClaimed = false;
  EXPECT_EQ(Streak().GetCurrentPoint(), 0);
}

TEST_F(LOWinStreakManagerTest, AnUnclaimedEventEndsInTheIdleLobbyWithNothingPaid) {
  Win(5);
  const int64_t before = Count(CurrencyType::BoostStationSpeed);
  Data().endTime = Now() - 1;
  EXPECT_TRUE(Streak().IsLiveOpsAvailable()) << "ended, not yet closed";
  EXPECT_TRUE(Streak().ShouldShowEventEndPopup());
  Play("wait 2");
  EXPECT_TRUE(Data().hasShowEventEndPopup);
  EXPECT_TRUE(Data().hasDoneFTUE);
  EXPECT_FALSE(Streak().IsLiveOpsAvailable());
  EXPECT_EQ(Count(CurrencyType::BoostStationSpeed), before);
}

TEST_F(LOWinStreakManagerTest, TheEndOfAnOldOccurrenceLeavesTheOneJoinedSinceRunning) {
  Data().hasDoneFTUE = Data().hasShowEventEndPopup = true;
  JoinNewOccurrence(kDay);
  Await(Streak().TryToStartScheduledLiveEvent());
  ASSERT_TRUE(Data().isScheduledEvent);
  const int64_t oldStart = Data().startTime;

  // The player comes back after the end, and the schedule has joined them into the next occurrence.
  WallClock::Skip(TimeSpan::FromDays(2));
  JoinNewOccurrence(2 * kDay);
  ASSERT_EQ(Data().startTime, oldStart);
  ASSERT_TRUE(Streak().ShouldShowEventEndPopup());
  Streak().OnEventEnded();
  EXPECT_TRUE(ScheduleRules::Saved(LiveOpsType::WinStreak).isActive) << "the new occurrence is still to be played";

  Await(Streak().TryToStartScheduledLiveEvent());
  EXPECT_GT(Data().startTime, oldStart);
  EXPECT_TRUE(Streak().IsLiveOpsAvailable());

  // Its own end closes it.
  Streak().OnEventEnded();
  EXPECT_FALSE(ScheduleRules::Saved(LiveOpsType::WinStreak).isActive);
}

TEST_F(LOWinStreakManagerTest, ASavedTableIndexPastItsTableTakesTheLastEntryAndAnEmptyLadderSwitchesTheEventOff) {
  Data().isScheduledEvent = true;
  Data().milestoneConfigId = 5;  // The defaults have five segments, 0 to 4.
  Streak().OnPlayerDataLoaded();
  EXPECT_EQ(Streak().MilestoneCount(), 3);
  EXPECT_EQ(Streak().GetRequiredPoint(), 5);

  G::gameConfig->scheduledLiveOpsConfig.scheduledWinStreakConfigs.clear();
  Streak().OnPlayerDataLoaded();
  EXPECT_FALSE(Streak().IsLiveOpsAvailable());
  Win(5);
  EXPECT_FALSE(Streak().IsMilestoneReached());
  EXPECT_EQ(Streak().GetOverallProgress(), 0);
}

// Five wins, the player plays on from the choice, and then gives up the next level: by leaving it or by losing it.
class LOWinStreakPlayOnTest : public LOWinStreakManagerTest {
 protected:
  void PlayOnThenGiveUp(bool quit) {
    for (int i = 0; i < 5; ++i) Streak().AddWinStreak();
    Detach(G::uiRoot->ShowLOWinStreakPopup(false));
    Play(
        "until WinStreakChooseRewardPopup\nwait 2\ntap buttonRightPrize\nuntil-gone WinStreakChooseRewardPopup\n"
        "wait 2\ntap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");
    ASSERT_EQ(Data().milestoneIndexCheck, 1);
    Play(
        "tap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\ntap LevelIntro\n"
        "until-gone LevelIntro\nuntil PauseButton\nwait 3");
    EXPECT_TRUE(Data().winStreakAtStake) << "the streak is at stake in a counting level";
    if (quit) {
      Play("tap PauseButton/button\nuntil PauseMenu\ntap lobbyButton\nuntil AboutToLose");
      // The last-chance pages, the streak's among them, come one after the other.
      for (int page = 0; page < 8 && Sees("AboutToLose/actionButton"); ++page)
        Play("tap AboutToLose/actionButton\nwait 1.5");
    } else {
      G::winConditionManager->EndLevel(/*levelFailed=*/true);
      for (int window = 0; window < 8 && !Sees("Defeat/continueButton") && !Sees("Defeat/quitButton"); ++window) {
        for (const char* offer : {"NearMiss/closeButton", "PiggyWindow/closeButton"})
          if (Sees(offer)) Play(fmt::format("tap {}\nwait 1.5", offer));
        Play("wait 1");
      }
      Play(Sees("Defeat/quitButton") ? "tap Defeat/quitButton" : "tap Defeat/continueButton");
    }
    Play("until playButton\nwait 3");
    for (const char* popup : {"WinStreakPopup/buttonClose", "PiggyWindow/closeButton"})
      if (Sees(popup)) Play(fmt::format("tap {}\nwait 1.5", popup));
    EXPECT_EQ(Streak().GetCurrentPoint(), 0);
    EXPECT_EQ(Data().milestoneIndexCheck, 0) << "the streak aims at the first milestone again";
    Play("expect loWinStreakBadge/progress \"0/5\"");
  }
};

TEST_F(LOWinStreakPlayOnTest, QuittingTheNextLevelShowsNoughtOfFive) { PlayOnThenGiveUp(/*quit=*/true); }

TEST_F(LOWinStreakPlayOnTest, LosingTheNextLevelShowsNoughtOfFive) { PlayOnThenGiveUp(/*quit=*/false); }

TEST_F(LOWinStreakManagerTest, ARestartDuringACountingLevelLosesTheStreak) {
  Win(3);
  Data().winStreakAtStake = true;
  G::Save(false);
  KillAndBoot();
  EXPECT_EQ(Streak().GetCurrentPoint(), 0);
  EXPECT_FALSE(Data().winStreakAtStake);
}

// The preset event's popup comes by itself in the lobby while the first event runs; once that event is done, its slot
// opens nothing and the win streak comes with the week's races.
TEST_F(LOWinStreakManagerTest, ThePresetEventsPopupComesByItselfUntilTheFirstEventIsDone) {
  ASSERT_TRUE(Streak().IsLiveOpsAvailable());
  ASSERT_FALSE(Streak().HasDoneFTUE());
  auto& records = G::userData->popupAutoSurfaceData;
  const auto preset = static_cast<size_t>(AutoSurfacingPopupType::WinStreakPreset);
  records[preset] = {.popupType = AutoSurfacingPopupType::WinStreakPreset};
  const auto shown = std::make_shared<bool>(false);
  Detach([](std::shared_ptr<bool> out) -> Task<> {
    *out = co_await G::popupAutoSurfaceManager->ShowPopup(AutoSurfacingPopupType::WinStreakPreset,
                                                          AutoSurfaceSource::SessionStart, {});
  }(shown));
  Play("until WinStreakPopup\nwait 2");
  EXPECT_TRUE(*shown);
  Play("tap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");

  Data().hasDoneFTUE = true;
  records[preset] = {.popupType = AutoSurfacingPopupType::WinStreakPreset};
  *shown = true;
  Detach([](std::shared_ptr<bool> out) -> Task<> {
    *out = co_await G::popupAutoSurfaceManager->ShowPopup(AutoSurfacingPopupType::WinStreakPreset,
                                                          AutoSurfaceSource::SessionStart, {});
  }(shown));
  Play("wait 2");
  EXPECT_FALSE(*shown);
  EXPECT_FALSE(Sees("WinStreakPopup"));
}

// A game started afresh finds the first event running in its save before the event's bundle is in: the lobby's
// popups leave the win streak's window for a later visit rather than open it without its bundle, as the other races do.
TEST_F(LOWinStreakManagerTest, TheLobbyOpensThePresetEventOnlyOnceItsBundleIsIn) {
  ASSERT_TRUE(Streak().IsLiveOpsAvailable());
  ASSERT_FALSE(Streak().HasDoneFTUE());
  const auto preset = AutoSurfacingPopupType::WinStreakPreset;
  G::userData->popupAutoSurfaceData[static_cast<size_t>(preset)] = {.popupType = preset};
  Streak().assetLoaded = false;
  EXPECT_FALSE(Await(G::popupAutoSurfaceManager->ShowPopup(preset, AutoSurfaceSource::SessionStart, {})));
  Play("wait 2");
  EXPECT_FALSE(Sees("WinStreakPopup"));
}

// A scheduled win streak whose bundle could not be had comes with the week's races only once it is in.
TEST_F(LOWinStreakManagerTest, TheWeeksRacesLeaveOutAWinStreakWithoutItsBundle) {
  Data().hasDoneFTUE = Data().hasShowEventEndPopup = true;
  JoinNewOccurrence(kDay);
  Await(Streak().TryToStartScheduledLiveEvent());
  ASSERT_TRUE(Streak().IsLiveOpsAvailable() && Data().isScheduledEvent);
  Zoq::Asset()->UnloadBundle("lo_win_streak", true);
  std::filesystem::remove(AssetUtil::GetBundlePath("lo_win_streak"));
  Streak().assetLoaded = false;
  const auto weekly = AutoSurfacingPopupType::WeeklyEvents;
  G::userData->popupAutoSurfaceData[static_cast<size_t>(weekly)] = {.popupType = weekly};
  Detach(G::popupAutoSurfaceManager->ShowPopup(weekly, AutoSurfaceSource::SessionStart, {}));
  Play("wait 3");
  EXPECT_FALSE(Streak().assetLoaded);
  EXPECT_FALSE(Data().hasShowEventStartPopup);
}

// New base content from the host is read again while the game runs; the running event's own pictures, in a bundle
// that stays loaded, are still there for its window.
TEST_F(LOWinStreakManagerTest, TheEventsWindowKeepsItsPicturesWhenTheBaseContentIsReadAgain) {
  Detach(G::uiRoot->ShowLOWinStreakPopup(false));
  Play("until WinStreakPopup\nwait 2\ntap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup\nwait 1");
  G::asset->ReInit();
  ASSERT_TRUE(StepUntil([] { return G::asset->initialized; }));
  Detach(G::uiRoot->ShowLOWinStreakPopup(false));
  Play("until WinStreakPopup\nwait 2");
  EXPECT_TRUE(G::asset->GetSprite("ui_winstreak_image_talvenia"));
  EXPECT_TRUE(G::asset->GetSprite("ui_winstreak_icon_hud")) << "a base picture";
}

}  // namespace
