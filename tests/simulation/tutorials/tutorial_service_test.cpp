/*
 * Drives the tutorial service inside a running level, with small records whose steps are mostly
 * timed pauses, so that a test decides exactly how long a lesson plays. A lesson is asked for by
 * type, by the lobby's pass, as a near miss or for a premium manager; the service checks the
 * record's rule and its entry in the save, lets one lesson play at a time, and writes the outcome
 * back to the entry. The tests therefore read two things: what the service says is active now, and
 * the state and count left in the save. Service, save and record table are shared globals, so each
 * fixture test starts by blanking the entries and the table. The last tests cover the address
 * parser, the naming rules and the older runner.
 */
#include "simulation/tutorials/tutorial_service.h"

#include <gmock/gmock.h>

#include "app/scenes/stage_type.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "simulation/level_events/wait_events.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_manager.h"
#include "support/level_test.h"

namespace {

using State = TutorialEntry::State;

// Tutorials of the test's own, none of them seen.
class TutorialServiceTest : public LevelTest {
 protected:
  // The base set-up goes first, so that nothing it leaves in the entries or the table outlasts the
  // clearing here.
  void SetUp() override {
    LevelTest::SetUp();
    for (auto& entry : G::userData->Tutorial.Entries) entry = {};
    // With the table emptied, a lesson found by type can only come from a record that the test
    // added itself.
    G::dbService->tutorialActions.clear();
  }

  // Appends, so the order of calls is the order in the table, which matters when two records share
  // a type. The returned record is the one the table holds: a test may change its flags or steps
  // afterwards and the service sees the change.
  static Ref<TutorialActions> Add(TutorialType type, std::string name, std::vector<Ref<LevelEvent>> steps = {}) {
    const auto record = New<TutorialActions>();
    record->type = type;
    record->tutorial = std::move(name);
    record->events = std::move(steps);
    G::dbService->tutorialActions.push_back(record);
    return record;
  }
  static Ref<LevelEvent> Pause(float seconds) {
    const auto delay = New<DelayAction>();
    delay->waitTime = seconds;
    return delay;
  }
  // Returns a copy of the entry as it stands, so call it again after each step rather than keeping
  // the result.
  static TutorialEntry Entry(TutorialType type) { return G::userData->Tutorial.Entries.at(ToInt(type)); }
  static TutorialService& Tutorials() { return *G::tutorialService; }
};

TEST_F(TutorialServiceTest, TheLobbyPassPlaysWhatIsDueInOrderAndLeavesFeatureTutorialsToTheirFeatures) {
  G::userData->Progress.MaxUnlockedLocation = 1;
  Add(TutorialType::WinStreak, "win_streak");
  // The only record here with a step: its second of pause keeps the lesson active long enough to
  // be seen before the pass is awaited.
  const auto location = Add(TutorialType::Location2Unlocked, "location_2_unlocked", {Pause(1)});
  Add(TutorialType::LotteryTutorial, "lottery_tutorial");
  Add(TutorialType::SpaRushIntro, "a_name_without_a_rule");

  // The pass runs up to its first wait within the call, which is why the active name can be read
  // on the next line with no time stepped.
  const Task<bool> pass = Tutorials().StartTutorial();
  EXPECT_EQ(Tutorials().ActiveTutorial, "location_2_unlocked");
  EXPECT_TRUE(Await(pass));
  EXPECT_FALSE(Tutorials().IsRunning());
  EXPECT_EQ(Entry(TutorialType::Location2Unlocked).StateNow, State::Finished);
  for (const auto type : {TutorialType::WinStreak, TutorialType::LotteryTutorial, TutorialType::SpaRushIntro}) {
    EXPECT_EQ(Entry(type).StateNow, State::None) << EnumName(type);
  }

  EXPECT_FALSE(Await(Tutorials().StartTutorial())) << "once seen is enough";
  // This flag lifts the rule of once only: the same finished entry plays again and its count goes
  // from 1 to 2.
  location->multipleSurfacing = true;
  EXPECT_TRUE(Await(Tutorials().StartTutorial()));
  EXPECT_EQ(Entry(TutorialType::Location2Unlocked).TimesSeen, 2);

  // The win streak lesson, passed over by the lobby, starts when asked for by type, while the
  // lottery's is refused even so.
  EXPECT_TRUE(Await(Tutorials().TryStartSpecificTutorial(TutorialType::WinStreak)));
  EXPECT_FALSE(Await(Tutorials().TryStartSpecificTutorial(TutorialType::LotteryTutorial)));
}

TEST_F(TutorialServiceTest, OnlyTheFirstRecordOfATypeIsAskedAndAnUnfinishedOneMayComeBack) {
  // Level 1 is no likes level, so the first record's rule fails, whatever the second's says.
  Add(TutorialType::LikesControl, "likes_control");
  // This second record's name has a rule that would pass, so a search going on past the first
  // record would answer true.
  Add(TutorialType::LikesControl, "customer_traits_dirty");
  EXPECT_FALSE(Await(Tutorials().TryStartSpecificTutorial(TutorialType::LikesControl)));

  // A step that cannot be made fails the tutorial, which stays started in the save but holds nothing up.
  const auto broken = Add(TutorialType::CustomerTraitsSmelly, "customer_traits_smelly", {Pause(0.1f), nullptr});
  // The pause plays, then the null step throws, and the exception reaches whoever awaits the task.
  // The entry was marked Running before the steps began, and nothing sets it back.
  EXPECT_THROW(Await(Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsSmelly)), std::invalid_argument);
  EXPECT_FALSE(Tutorials().IsRunning());
  EXPECT_FALSE(Tutorials().ActiveEventController());
  EXPECT_EQ(Entry(TutorialType::CustomerTraitsSmelly).StateNow, State::Running);
  // An entry left in Running is refused like a finished one, unless its record repeats until
  // finished.
  EXPECT_FALSE(Await(Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsSmelly)));
  broken->repeatUntilFinished = true;
  // Drops the null step, so that the pause alone remains and the lesson can reach its end.
  broken->events.pop_back();
  EXPECT_TRUE(Await(Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsSmelly)));
  EXPECT_EQ(Entry(TutorialType::CustomerTraitsSmelly).StateNow, State::Finished);
}

// Two guests of new kinds come in together, a level's lesson starts at its time and the lobby's pass has more to say:
// each lesson waits for the one that plays, whichever way it was started.
TEST_F(TutorialServiceTest, ALessonAskedForWhileAnotherPlaysWaitsForItToFinish) {
  Add(TutorialType::CustomerTraitsDirty, "customer_traits_dirty", {Pause(2)});
  Add(TutorialType::CustomerTraitsSmelly, "customer_traits_smelly", {Pause(1)});
  Add(TutorialType::CustomerTraitsPetOwnerSolve, "customer_traits_pet_owner_solve", {Pause(1)});
  Add(TutorialType::NearMissTime, "near_miss_time", {Pause(1)});
  G::userData->Progress.MaxUnlockedLocation = 1;
  Add(TutorialType::Location2Unlocked, "location_2_unlocked", {Pause(1)});
  const auto first = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsDirty);
  // Kept to compare by identity below: the four requests that follow must leave this very step in
  // place.
  const auto firstStep = Tutorials().ActiveEventController();
  const auto second = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsSmelly);
  const auto third = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsPetOwnerSolve);
  const auto nearMiss = Tutorials().ShowNearMissTutorial(GoalFixType::TimeReset);
  const auto lobbyPass = Tutorials().StartTutorial();
  EXPECT_EQ(Tutorials().ActiveTutorial, "customer_traits_dirty");
  EXPECT_EQ(Tutorials().ActiveEventController(), firstStep) << "the first lesson's step was taken away";

  // 1.5 of the first lesson's 2 seconds, so it must still be playing and no other entry touched.
  StepSeconds(1.5f);
  EXPECT_EQ(Tutorials().ActiveTutorial, "customer_traits_dirty");
  EXPECT_EQ(Entry(TutorialType::CustomerTraitsSmelly).StateNow, State::None);
  // The others follow one at a time, each once.
  std::vector<std::string> played = {"customer_traits_dirty"};
  // Eight seconds in tenths, where 0.5 + 4 × 1 = 4.5 are needed. Each waiting lesson lasts a
  // second, so sampling every tenth misses none.
  for (int tenth = 0; tenth < 80; ++tenth) {
    StepSeconds(0.1f);
    // Only a change of name is noted, so a lesson played twice in a row shows up not here but in
    // the TimesSeen check below.
    if (Tutorials().IsRunning() && Tutorials().ActiveTutorial != played.back())
      played.push_back(Tutorials().ActiveTutorial);
  }
  EXPECT_TRUE(Await(first));
  EXPECT_TRUE(Await(second));
  EXPECT_TRUE(Await(third));
  Await(nearMiss);
  EXPECT_TRUE(Await(lobbyPass));
  // Only the first place is fixed; the order among those that waited is left open.
  EXPECT_THAT(played, testing::UnorderedElementsAre("customer_traits_dirty", "customer_traits_smelly",
                                                    "customer_traits_pet_owner_solve", "near_miss_time",
                                                    "location_2_unlocked"));
  EXPECT_EQ(played.front(), "customer_traits_dirty");
  for (const auto type :
       {TutorialType::CustomerTraitsDirty, TutorialType::CustomerTraitsSmelly,
        TutorialType::CustomerTraitsPetOwnerSolve, TutorialType::NearMissTime, TutorialType::Location2Unlocked}) {
    EXPECT_EQ(Entry(type).StateNow, State::Finished) << EnumName(type);
    EXPECT_EQ(Entry(type).TimesSeen, 1) << EnumName(type);
  }
  EXPECT_FALSE(Tutorials().IsRunning());
}

// A lesson that waits in a level belongs to it: when the player leaves, it gives up, and the next level may ask again.
TEST_F(TutorialServiceTest, ALessonWaitingInALevelThatEndsGivesUp) {
  Add(TutorialType::CustomerTraitsDirty, "customer_traits_dirty", {Pause(5)});
  Add(TutorialType::CustomerTraitsSmelly, "customer_traits_smelly", {Pause(1)});
  RestartAndBegin();
  const auto first = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsDirty);
  const auto waiting = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsSmelly);
  StepSeconds(1);
  Restart();
  // Leaving the level cancels both tasks, the playing one and the waiting one, instead of giving
  // them a result.
  EXPECT_TRUE(Await(WasCancelled(first)));
  EXPECT_TRUE(Await(WasCancelled(waiting)));
  EXPECT_FALSE(Tutorials().IsRunning());
  // Waiting writes nothing to the save, so the lesson can still be asked for in the next level.
  EXPECT_EQ(Entry(TutorialType::CustomerTraitsSmelly).StateNow, State::None);
}

// A lesson asked for in the lobby points at the lobby: when the player went into a level while it waited, it is
// dropped.
TEST_F(TutorialServiceTest, ALessonWaitingInTheLobbyIsDroppedWhenThePlayerGoesIntoALevel) {
  Add(TutorialType::CustomerTraitsDirty, "customer_traits_dirty", {Pause(30)});
  Add(TutorialType::CustomerTraitsSmelly, "customer_traits_smelly", {Pause(1)});
  // The fixture starts in a level, so it is abandoned first to reach the lobby.
  F::LevelAbandoned();
  Await(G::sceneLoader->GoToLobby(false, false));
  ASSERT_EQ(G::sceneLoader->StageType, StageType::Lobby);
  const auto first = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsDirty);
  const auto waiting = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsSmelly);
  RestartAndBegin();
  ASSERT_TRUE(StepUntil([&] { return first.IsDone(); }));
  // The lesson already playing lives through the change of stage and ends as usual. The waiting
  // one answers false and is not cancelled, unlike one that waited in a level.
  EXPECT_TRUE(Await(first));
  EXPECT_FALSE(Await(waiting));
  EXPECT_FALSE(Tutorials().IsRunning());
  EXPECT_EQ(Entry(TutorialType::CustomerTraitsSmelly).StateNow, State::None);
}

// The level's clock starts after the premium manager's lesson: in a level without such a manager it answers at once,
// even while another lesson plays.
TEST_F(TutorialServiceTest, APremiumManagerLessonThatCannotPlayWaitsForNoOther) {
  Add(TutorialType::CustomerTraitsDirty, "customer_traits_dirty", {Pause(5)});
  const auto premium = New<TutorialActions>();
  premium->type = TutorialType::TutorialTypeCount;
  premium->tutorial = "premium_manager_0";
  G::dbService->tutorialActionsPremiumManager = {premium};
  RestartAndBegin();
  // Blanked after the level has begun, so that only the request below can change it. Premium
  // managers' lessons keep their state in this list, by manager index, apart from the entries by
  // type.
  G::userData->Tutorial.EntriesPremiumManager.at(0) = {};
  const auto playing = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsDirty);
  const auto asked = Tutorials().TryStartPremiumManagerTutorial(0);
  // No time is stepped between the request and this check, so the answer must come within the
  // call. It is asserted because the result is read next.
  ASSERT_TRUE(asked.IsDone());
  EXPECT_FALSE(asked.Result());
  EXPECT_EQ(G::userData->Tutorial.EntriesPremiumManager.at(0).StateNow, State::None);
  EXPECT_TRUE(Await(playing));
}

// A lesson asked for as its level begins may open by waiting for the level's clock. It waits so before it takes its
// turn, as its wait shows nothing: the premium manager's lesson, which the clock waits for, plays first, and then the
// lesson. A level left while it waits leaves it unseen, to come another time.
TEST_F(TutorialServiceTest, ALessonWaitingForTheClockLetsTheLevelStartAndStaysUnseenWhenTheLevelIsLeft) {
  const auto clock = New<WaitLevelAction>();
  Add(TutorialType::CustomerTraitsDirty, "customer_traits_dirty", {clock, Pause(0.5f)});
  const auto premium = New<TutorialActions>();
  premium->type = TutorialType::TutorialTypeCount;
  premium->tutorial = "premium_manager_0";
  premium->events = {Pause(0.5f)};
  G::dbService->tutorialActionsPremiumManager = {premium};
  G::userData->Currencies.PremiumManager = {1};

  // The level is restarted but not begun: with its intro still up the clock stands, and the lesson
  // stays at its opening wait.
  Restart();
  const auto left = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsDirty);
  StepSeconds(1);
  Restart();
  // A lesson left while waiting for the clock answers false, where one waiting for its turn is
  // cancelled.
  EXPECT_FALSE(Await(left));
  EXPECT_EQ(Entry(TutorialType::CustomerTraitsDirty).StateNow, State::None);

  // The manager's lesson asks for a premium manager among the level's staff: one is named after the room is made.
  Ref<LevelData> data;
  G::sagaMapService->GetLevelData({}, &data);
  const auto manager = New<AssistantInfo>();
  manager->isPremium = true;
  // Goes into the level data that the service handed out, so the level sees the manager, and the
  // end of the test has to take it out again.
  data->assistantInfos.push_back(manager);
  G::userData->Tutorial.EntriesPremiumManager.at(0) = {};
  G::userData->Tutorial.Entries.at(ToInt(TutorialType::CustomerTraitsDirty)) = {};
  const auto lesson = Tutorials().TryStartSpecificTutorial(TutorialType::CustomerTraitsDirty);
  StepSeconds(1);
  // Waiting for the clock does not count as running; if it did, the manager's lesson would wait
  // for this one, this one for the clock, and the clock for the manager's.
  EXPECT_FALSE(Tutorials().IsRunning());
  Play("tap LevelIntro");
  ASSERT_TRUE(StepUntil([] { return Clock().IncrementLevelTimer; }, 5)) << "the clock waits for the manager's lesson";
  EXPECT_EQ(G::userData->Tutorial.EntriesPremiumManager.at(0).StateNow, State::Finished);
  EXPECT_TRUE(Await(lesson));
  EXPECT_EQ(Entry(TutorialType::CustomerTraitsDirty).StateNow, State::Finished);
  data->assistantInfos.pop_back();
}

TEST_F(TutorialServiceTest, WhicheverNearMissTutorialCameFirstBlocksAllThree) {
  EXPECT_FALSE(Tutorials().CanShowNearMissTutorial(GoalFixType::None));
  // True although the table is empty: the answer rests on the fix and the entries, not on a record
  // being there.
  EXPECT_TRUE(Tutorials().CanShowNearMissTutorial(GoalFixType::TimeReset));
  Add(TutorialType::NearMissCustomers, "near_miss_customers", {Pause(0.1f)});
  Await(Tutorials().ShowNearMissTutorial(GoalFixType::DontLoseCustomers));
  EXPECT_EQ(Entry(TutorialType::NearMissCustomers).StateNow, State::Finished);
  // TimeReset, allowed above, is now refused, though its own entry was never touched.
  for (const auto fix :
       {GoalFixType::TimeReset, GoalFixType::RestorePatience, GoalFixType::ReturnAdditionalCustomers}) {
    EXPECT_FALSE(Tutorials().CanShowNearMissTutorial(fix)) << EnumName(fix);
  }
}

TEST_F(TutorialServiceTest, AnEmptyRecordIsStartedAndFinishedWithNoStep) {
  const auto record = Add(TutorialType::NewSpaIntro, "new_spa_intro");
  EXPECT_EQ(Await(Tutorials().ShowTutorial(record)), 0);
  EXPECT_EQ(Entry(TutorialType::NewSpaIntro).StateNow, State::Finished);
  EXPECT_EQ(Entry(TutorialType::NewSpaIntro).TimesSeen, 1);
}

TEST(TutorialAddressTest, CountsFromOneAndEndsNotInAKeyword) {
  const struct {
    std::string address;
    LevelInfoData level;
  } cases[] = {
      {"ui/lobby/map/location/3/level/12", {2, 11, 0}},
      {"ui/lobby/map/location/1/level/3/sublevel/2", {0, 2, 1}},
      {"ui/lobby/map/location/x/level/4", {0, 3, 0}},
      {"ui/lobby/play", {0, 0, 0}},
  };
  // Numbers in an address count from one and the result from zero: location/3/level/12 gives 2 and
  // 11. A part that is absent or no number leaves 0.
  for (const auto& [address, level] : cases) {
    EXPECT_EQ(TutorialService::GetLevelInfoFromTutorialAddress(address), level) << address;
  }
  // The keyword comes last, so there is no part after it to read a number from.
  EXPECT_THROW(TutorialService::GetLevelInfoFromTutorialAddress("ui/lobby/map/location"), std::out_of_range);
  EXPECT_EQ(TutorialService::GetDefaultTaskType(StationType::HairCut), StationTaskType::HairCut);
  EXPECT_EQ(TutorialService::GetDefaultTaskType(StationType::Massage), StationTaskType::Massage);
  EXPECT_EQ(TutorialService::GetDefaultTaskType(StationType::Facial), StationTaskType::None);
}

TEST_F(TutorialServiceTest, TheRulesGoByExactNameAndSomeOnlyForTheirFeature) {
  // One blank record serves every case, so the name and the feature flag alone make the
  // difference.
  const auto record = New<TutorialActions>();
  const struct {
    std::string name;
    bool inLobby, forFeature;
  } cases[] = {
      {"customer_traits_pet_owner_solve", false, true},
      {"mini_game_outro", false, true},
      {"lottery_tutorial", false, false},
      {"likes_control", false, false},  // Not at level 1.
      {"Customer_traits_dirty", false, false},
      {"", false, false},
  };
  for (const auto& [name, inLobby, forFeature] : cases) {
    EXPECT_EQ(Tutorials().CanStartTutorial(name, record, false), inLobby) << name;
    EXPECT_EQ(Tutorials().CanStartTutorial(name, record, true), forFeature) << name;
  }
}

}  // namespace

namespace {

// The developer's older runner plays its two introductions one after the other, each finished once.
TEST_F(TutorialServiceTest, TheOlderRunnerPlaysEachIntroductionOnceInTurn) {
  TutorialManager runner;
  EXPECT_FALSE(runner.running);
  runner.Init();
  runner.DoUpdate(0.1f);
  EXPECT_TRUE(runner.running);
  EXPECT_EQ(runner.currTutorial, TutorialEvent::Intro);
  // The introduction plays on with the game's time, without further calls to DoUpdate, which is
  // needed only to start the next one.
  StepSeconds(2.2f);
  EXPECT_TRUE(runner.IsDone(TutorialEvent::Intro));
  EXPECT_FALSE(runner.running);
  runner.DoUpdate(0.1f);
  EXPECT_EQ(runner.currTutorial, TutorialEvent::Intro2);
  runner.SkipAllTutorial();
  EXPECT_TRUE(runner.IsDone(TutorialEvent::Intro2));
  EXPECT_FALSE(runner.running);
  // With both introductions done, an update finds nothing to start.
  runner.DoUpdate(0.1f);
  EXPECT_FALSE(runner.running);
}

}  // namespace
