// The win-streak buff: its schedule, points and milestones, the buffs they add up to, the timers and the end.
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "app/scenes/scene_loader.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/schedule_rules.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "simulation/level/game_state.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

using enum LOWinStreakBuffRewardType;

constexpr int64_t kDay = 86400;

// Runs the buff manager inside a booted game. The tests write the live save and config directly
// and call the manager's own entry points, so most of them need no level to be played.
class LOWinStreakBuffManagerTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 70);
    Play("until playButton\nwait 3");
    // The end of an event is checked in the idle lobby, so a boot that stops in another scene has
    // to fail here and not later.
    ASSERT_EQ(G::sceneLoader->StageType, StageType::Lobby);
  }

  static LOWinStreakBuffManager& Buff() { return *G::loWinStreakBuffManager; }
  static LOWinStreakBuffData& Data() { return G::userData->loWinStreakBuffData; }
  // The occurrence has to be on the schedule before CheckSchedule looks for one to start, so both
  // calls are awaited in this order.
  static void StartEvent(int64_t seconds = 2 * kDay) {
    Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreakBuff, seconds, "theme1", 0));
    Await(Buff().CheckSchedule());
  }
  // Each win is a call of its own worth one point. Three wins are not the same as one call with
  // three points, because a call moves the milestone index by one step at most.
  static void Win(int times = 1) {
    for (int i = 0; i < times; ++i) {
      Data().winStreakAtStake = true;
      Buff().AddWinStreakBuffPoints(1);
    }
  }
  // Puts the same ladder into every table, so it applies whichever table the saved
  // milestoneConfigId selects. Call it after StartEvent, so that the reload at its end works on
  // the running instance.
  static void UseMilestones(std::vector<LOWinStreakBuffRewardConfig> milestones) {
    for (auto& table : G::gameConfig->scheduledLiveOpsConfig.scheduledWinStreakBuffConfigs) {
      table.milestoneConfig = milestones;
    }
    Buff().OnPlayerDataLoaded();
  }
};

TEST_F(LOWinStreakBuffManagerTest, AScheduledOccurrenceStartsAnInstanceAndItsEndClosesIt) {
  EXPECT_FALSE(Buff().IsLiveOpsAvailable());
  StartEvent();
  ASSERT_TRUE(Buff().IsLiveOpsAvailable());
  EXPECT_TRUE(Data().isActive);
  EXPECT_EQ(Data().theme, "theme1");
  EXPECT_NEAR(Buff().GetRemainingTime().TotalSeconds(), 2 * kDay, 60);
  EXPECT_TRUE(Buff().ShouldShowEventStartPopup());

  Win(2);
  // Three days on, the two-day event is a day past its end.
  WallClock::Skip(TimeSpan::FromDays(3));
  // Asked before the update, which closes the instance and records the end popup as shown.
  EXPECT_TRUE(Buff().ShouldShowEventEndPopup());
  Buff().DoUpdate(1);  // The once-a-second check, in the idle lobby.
  EXPECT_TRUE(Data().hasShowEventEndPopup);
  EXPECT_FALSE(Data().isActive);
  EXPECT_FALSE(Buff().IsLiveOpsAvailable());
  EXPECT_EQ(Buff().GetCurrentPoint(), 2) << "the points stay until the next instance";
}

TEST_F(LOWinStreakBuffManagerTest, TheDefaultLadderSpeedsItemsThenStationsThenLengthensBoth) {
  StartEvent();
  // One win: item stations take a fifth of their time for 20 s; three: customer stations too; six: both last 40 s.
  struct Case {
    // An empty value means that no buff of that kind is expected at these points, and its seconds
    // are then not compared.
    int points;
    std::optional<double> itemValue, stationValue;
    int itemSeconds, stationSeconds;
  };
  const Case cases[] = {{0, {}, {}, 0, 0}, {1, 0.8, {}, 20, 0}, {3, 0.8, 0.8, 20, 20}, {6, 0.8, 0.8, 40, 40}};
  for (const Case& c : cases) {
    const auto items = Buff().GetBuffTotal(c.points, DecreaseItemsGenerationDuration);
    const auto stations = Buff().GetBuffTotal(c.points, DecreaseStationsDuration);
    // Stops the test on a mismatch, so the expected item value can be dereferenced below whenever
    // the buff is there.
    ASSERT_EQ(items.has_value(), c.itemValue.has_value()) << c.points << " points";
    ASSERT_EQ(stations.has_value(), c.stationValue.has_value()) << c.points << " points";
    if (items) EXPECT_EQ(items->durationSec, c.itemSeconds) << c.points << " points";
    if (items) EXPECT_DOUBLE_EQ(items->value, *c.itemValue);
    if (stations) EXPECT_EQ(stations->durationSec, c.stationSeconds) << c.points << " points";
    // Only the milestone at six lengthens: 20 s become 40 s and the flag is set, while at three
    // points the same buff is not marked.
    if (stations) EXPECT_EQ(stations->isDurationExtended, c.points >= 6);
  }
}

TEST_F(LOWinStreakBuffManagerTest, AnExtensionAloneGrantsNothingAndPointsAdvanceOneMilestoneACall) {
  StartEvent();
  UseMilestones({{1, ExtendDuration, 0, 30}, {3, DecreaseStationsDuration, 0.3, 60}, {5, ExtendDuration, 0, 30}});
  EXPECT_FALSE(Buff().GetBuffTotal(2, DecreaseStationsDuration));
  EXPECT_FALSE(Buff().GetBuffTotal(2, DecreaseItemsGenerationDuration));
  const auto stations = Buff().GetBuffTotal(5, DecreaseStationsDuration);
  ASSERT_TRUE(stations);
  // 60 s of its own plus 30 s from each extension. The one at 1 point counts too, although it
  // comes before the buff it lengthens.
  EXPECT_EQ(stations->durationSec, 120);

  // Written straight to the save, so the index is still 0 although the milestone at 1 is passed.
  // The next call brings 5 points but moves the index only to 1, and the win after it to 2.
  Data().winStreakBuffPoint = 2;
  Buff().AddWinStreakBuffPoints(3);  // Passes the milestones at 3 and 5 at once.
  EXPECT_EQ(Data().milestoneIndexCheck, 1);
  Win();
  EXPECT_EQ(Data().milestoneIndexCheck, 2);
  EXPECT_FALSE(Buff().IsMilestoneReached()) << "the last index stays";
  EXPECT_TRUE(Buff().IsMilestoneCompleted());
}

TEST_F(LOWinStreakBuffManagerTest, TheBarGivesEachMilestoneAnEqualShare) {
  StartEvent();
  UseMilestones({{2, DecreaseItemsGenerationDuration, 0.2, 60},
                 {4, DecreaseStationsDuration, 0.2, 60},
                 {8, ExtendDuration, 0, 30}});
  // Within its third the bar moves linearly from the previous milestone to the next: 3 points are
  // halfway from 2 to 4, so 1.5 thirds, and 6 are halfway from 4 to 8, so 2.5 thirds. Past the
  // last milestone it stays full.
  const std::pair<int, float> cases[] = {{1, 0.5f / 3}, {2, 1.0f / 3}, {3, 1.5f / 3}, {6, 2.5f / 3}, {8, 1}, {9, 1}};
  for (const auto& [points, progress] : cases) {
    Data().winStreakBuffPoint = points;
    EXPECT_NEAR(Buff().GetOverallProgress(), progress, 1e-5) << points << " points";
  }
}

TEST_F(LOWinStreakBuffManagerTest, TimersCountOnlyWhileRunningAndUnpausedAndALossResetsThePoints) {
  StartEvent();
  Win(3);
  // Three points give both buffs, so both timers are loaded with 20 s, but they do not run until
  // buffTimerActive is set.
  Buff().RegisterBuffDuration();
  EXPECT_FLOAT_EQ(Buff().buffTimeRemaining[0], 20);
  EXPECT_FLOAT_EQ(Buff().buffTimeRemaining[1], 20);
  Buff().DoUpdate(5);
  EXPECT_FLOAT_EQ(Buff().buffTimeRemaining[0], 20) << "not started by the HUD yet";

  Buff().buffTimerActive = true;
  Buff().DoUpdate(5);
  EXPECT_FLOAT_EQ(Buff().buffTimeRemaining[1], 15);
  G::gameState->TimeState.GamePaused = true;
  Buff().DoUpdate(5);
  EXPECT_FLOAT_EQ(Buff().buffTimeRemaining[1], 15) << "paused";
  G::gameState->TimeState.GamePaused = false;
  // Overshoots on purpose: 15 s less 16 leaves -1. The further second would make it -2 if an
  // expired timer still counted.
  Buff().DoUpdate(16);
  Buff().DoUpdate(1);
  EXPECT_LE(Buff().buffTimeRemaining[0], 0);
  EXPECT_FLOAT_EQ(Buff().buffTimeRemaining[0], -1) << "a timer at its end stays there";
  Buff().buffTimerActive = false;

  Buff().LoseWinStreakBuff();
  EXPECT_EQ(Buff().GetCurrentPoint(), 0);
  EXPECT_EQ(Data().milestoneIndexCheck, 0);
  EXPECT_FALSE(Data().winStreakAtStake);
}

TEST_F(LOWinStreakBuffManagerTest, ASegmentPastItsTableTakesTheLastEntryAndAnEmptyLadderSwitchesTheBuffOff) {
  StartEvent();
  // No table has this index. The default ladder's three milestones still come back, so an outdated
  // segment in a save does not leave the event without a ladder.
  Data().milestoneConfigId = 7;
  Buff().OnPlayerDataLoaded();
  EXPECT_EQ(Buff().MilestoneCount(), 3);
  // The event is still within its time, yet without milestones it is unavailable, and an empty
  // ladder does not count as a completed one.
  UseMilestones({});
  EXPECT_FALSE(Buff().IsLiveOpsAvailable());
  EXPECT_FALSE(Buff().IsMilestoneCompleted());
  EXPECT_TRUE(Buff().GetBuffInfoList(10).empty());
}

// A milestone that grants no buff yet, a lengthening with nothing before it to lengthen, shows its tray and its points
// alone in the popup: no time in an empty pill, no tooltip of no lines; reached, its lid lifts as any other's.
TEST_F(LOWinStreakBuffManagerTest, AMilestoneThatGrantsNoBuffShowsItsTrayAlone) {
  StartEvent();
  UseMilestones({{1, ExtendDuration, 0, 30},
                 {3, DecreaseStationsDuration, 0.3, 60},
                 {5, DecreaseItemsGenerationDuration, 0.2, 20}});
  ASSERT_TRUE(Buff().GetBuffInfoList(1).empty());
  Win();
  ASSERT_EQ(Data().milestoneIndexCheck, 1);
  // Detached, because the script below has to drive the popup while it is open.
  Detach(G::uiRoot->ShowLOWinStreakBuffPopup(false, true));
  Play("until LOWinStreakBuffPopup\nwait 3");
  // The second milestone shows 90 s: its own 60 and the 30 of the extension before it. The text is
  // built from the game's copy, as the label's is.
  Play(fmt::format("expect Tray1/Label \"{}\"", Format(Zoq::Copy()->GetCopy("Timer_General_Second"), 90)));
  EXPECT_FALSE(Sees("Tray0/Label"));
  EXPECT_TRUE(Sees("Tray2/Label"));
  EXPECT_FALSE(Sees("Tray0/imgTrayCovers")) << "the milestone reached lifts its lid";
  Play("tap Tray0/Tray\nwait 0.5");
  EXPECT_FALSE(Sees("Tray0/rewardTooltips"));
  Play(fmt::format("shot {}", PicturePath("win_streak_buff_milestone_without_buff.png")));
  Play("tap Tray1/Tray\nwait 0.5");
  EXPECT_TRUE(Sees("Tray1/rewardTooltips"));
  Play("tap LOWinStreakBuffPopup/buttonClose\nuntil-gone LOWinStreakBuffPopup");
}

TEST_F(LOWinStreakBuffManagerTest, TheStaticVariantRunsWithoutEnd) {
  G::gameConfig->abTestConfig.useStaticWinStreakBuff = true;
  // The flag is changed after the boot has set the manager up, so it is initialized again before
  // the schedule check. No occurrence is scheduled here; the instance comes from the static config
  // alone.
  Buff().DoInitialize();
  Await(Buff().CheckSchedule());
  EXPECT_TRUE(Buff().IsLiveOpsAvailable());
  EXPECT_EQ(Data().theme, G::gameConfig->staticWinStreakBuffConfig.theme);
  EXPECT_EQ(Data().endTime, 0);
  EXPECT_FALSE(Buff().ShouldShowEventEndPopup());
  // Gives the once-a-second check time to run. An end time of 0 means no end and must not be taken
  // for one long past, which would close the instance.
  Play("wait 2");
  EXPECT_TRUE(Data().isActive);
}

}  // namespace
