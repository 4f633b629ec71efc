/*
 * Runs levels to their end, or leaves them on the way, and checks what is paid, shown and left
 * behind. A test edits the level's row or script first and then restarts, so that the new run
 * takes the edits. Earnings are fed straight into the tally, and telling the win-condition manager
 * that the last customer has gone settles the level without any being played. Stepped time then
 * carries the ending to its payout and result window. Cash and history outlast a restart, so they
 * are compared with values read beforehand.
 */
#include "app/scenes/stage_type.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/pause_menu_button.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_reward.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/level/win_service.h"
#include "simulation/level_events/control_events.h"
#include "simulation/level_events/wait_events.h"
#include "support/level_test.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/level_finished_window_factory.h"

namespace {

class LevelRunTest : public LevelTest {
 protected:
  // A level played again from its start to its last guest, having earned that much; short of the goal, the near-miss
  // offer is turned down.
  void PlayToTheEndHaving(int earned) {
    RestartAndBegin();
    Tally().OnCustomerCheckOut(0, earned);
    G::winConditionManager->OnLastCustomerDespawned();
    // Turning the offer down takes two taps: the first brings up what would be lost, and that has
    // to be closed as well.
    if (earned < kGoal) Play("tap NearMiss/closeButton\nuntil currenciesLosePop\ntap NearMiss/closeButton");
  }
};

int64_t Cash() { return G::sagaMapService->GetCurrentMapCash(); }
const std::vector<LevelPlayedHistory>& History() { return G::userData->Progress.LevelPlayedHistories; }

// The constraints are checked after each lost customer, not once at the end, so a limit is met at
// exactly the customer who reaches it.
void LoseCustomers(int count) {
  for (int i = 0; i < count; ++i) {
    G::levelProgress->ExitedCustomers.push_back({.patience = 0});
    G::winConditionManager->CheckIfConstraintsFailed();
  }
}

TEST_F(LevelRunTest, RestartsDoNotPayTheLevelOutAgain) {
  // Two runs are left behind before the one that counts. Anything of theirs still listening for
  // the end of a level would pay or record it a second time.
  Restart();
  RestartAndBegin();
  const int64_t cash = Cash();
  const size_t played = History().size();
  Tally().OnCustomerCheckOut(20, kGoal);
  G::winConditionManager->OnLastCustomerDespawned();
  StepSeconds(0.5f);
  EXPECT_EQ(Cash() - cash, kGoal + 20);
  // One new entry in the history shows that the level was also recorded once, not only paid once.
  ASSERT_EQ(History().size(), played + 1);
  EXPECT_TRUE(History().back().levelPassed);
}

TEST_F(LevelRunTest, ABrokenConstraintEndsTheLevelAndTheEarningsAreKept) {
  Row().winConstraints = {{WinType::CustomersLeft, 3}};
  // The two earnings lie 20 below and 20 above the goal. The first run is lost and the second won,
  // yet each adds exactly what was earned to the cash.
  for (const int earned : {kGoal - 20, kGoal + 20}) {
    RestartAndBegin();
    const int64_t cash = Cash();
    Tally().OnCustomerCheckOut(0, earned);
    // Two losses stay under the limit of 3, and the third reaches it and ends the run.
    LoseCustomers(2);
    EXPECT_EQ(Tally().LevelState, LevelState::Running);
    LoseCustomers(1);
    // Short of the goal the player is offered to go on, and declines; with the goal reached nothing is offered.
    if (earned < kGoal) Play("tap NearMiss/closeButton\nuntil currenciesLosePop\ntap NearMiss/closeButton");
    EXPECT_FALSE(Sees("NearMiss"));
    StepSeconds(0.5f);
    EXPECT_EQ(Tally().LevelState, LevelState::Done);
    EXPECT_EQ(Tally().LevelPassed, earned >= kGoal);
    EXPECT_EQ(Cash() - cash, earned);
  }
}

// An offer left open when the level is quit must not keep the next level from ending.
TEST_F(LevelRunTest, AnOfferLeftOpenByAQuitDoesNotHoldUpTheNextLevel) {
  Row().winConstraints = {{WinType::CustomersLeft, 1}};
  RestartAndBegin();
  LoseCustomers(1);
  StepSeconds(0.5f);
  // The offer has to be open at this point, or the rest would test an ordinary restart.
  ASSERT_EQ(Tally().LevelState, LevelState::WaitingForFailureResolve);
  const auto pause = G::hudPresentationFactory->pauseMenuButtonPrefab;
  pause->OpenPauseMenu();
  EXPECT_FALSE(pause->IsPauseMenuOpened()) << "no pause menu over the offer";

  // The offer is never answered; the restart alone must clear it, or this level would wait on it
  // and not reach Done.
  RestartAndBegin();
  Tally().OnCustomerCheckOut(0, kGoal);
  G::winConditionManager->OnLastCustomerDespawned();
  StepSeconds(0.5f);
  EXPECT_EQ(Tally().LevelState, LevelState::Done);
  EXPECT_TRUE(Tally().LevelPassed);
}

// The ending's sound and the staff's last act play out before the result covers the room.
TEST_F(LevelRunTest, TheResultOpensAMomentAfterTheLevelEnds) {
  for (const int earned : {kGoal, 0}) {
    PlayToTheEndHaving(earned);
    // In the second round the window of the first may still be there, so the wait below looks for
    // one that differs from it.
    const auto earlier = G::levelFinishedWindowFactory->window.Get();
    ASSERT_TRUE(StepUntil([] { return Tally().LevelState == LevelState::Done; }));
    const double ended = Frame::Time();
    ASSERT_TRUE(StepUntil([&] {
      const auto& window = G::levelFinishedWindowFactory->window;
      return window && window.Get() != earlier;
    }));
    // The delay is given in milliseconds and the frame time in seconds, hence the division.
    EXPECT_NEAR(Frame::Time() - ended, G::animationDelay / 1000.0, 0.05) << earned;
  }
}

// The search includes inactive objects. The factory does not name the window until it is shown, so
// this is how the tests find it while hidden.
std::vector<Ref<LevelFinishedWindow>> ResultWindows() { return Scene::FindAll<LevelFinishedWindow>(true); }

// The frame that shows the result only fills its window: the window was made, hidden, while the ending played.
TEST_F(LevelRunTest, TheResultWindowIsMadeHiddenDuringTheEndingsAct) {
  for (const int earned : {kGoal, 0}) {
    PlayToTheEndHaving(earned);
    ASSERT_TRUE(StepUntil([] { return Tally().LevelState == LevelState::Done; }));
    // A tenth of a second into the ending the window must exist already but not be on show.
    StepSeconds(0.1f);
    ASSERT_EQ(G::levelFinishedWindowFactory->window, nullptr) << earned;
    const auto made = ResultWindows();
    ASSERT_EQ(made.size(), 1u) << earned;
    EXPECT_FALSE(made[0]->Owner()->ActiveInHierarchy()) << earned;
    EXPECT_EQ(made[0]->Owner()->name, earned >= kGoal ? "Victory" : "Defeat");

    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(G::levelFinishedWindowFactory->window); }));
    // It has to be the same object that was made earlier; a second window would mean that the work
    // was done again in the frame that shows it.
    EXPECT_EQ(G::levelFinishedWindowFactory->window, made[0]) << earned;
    EXPECT_TRUE(made[0]->Owner()->ActiveInHierarchy()) << earned;
    EXPECT_EQ(ResultWindows().size(), 1u) << earned;
  }
}

// A level left while its ending plays takes the result window made for it away with it.
TEST_F(LevelRunTest, ALevelLeftDuringItsEndingLeavesNoHiddenResult) {
  RestartAndBegin();
  Tally().OnCustomerCheckOut(0, kGoal);
  G::winConditionManager->OnLastCustomerDespawned();
  ASSERT_TRUE(StepUntil([] { return Tally().LevelState == LevelState::Done; }));
  StepSeconds(0.1f);
  const auto made = ResultWindows();
  ASSERT_EQ(made.size(), 1u);
  Restart();
  // The list holds references that turn empty when their object is destroyed, so this waits for
  // the removal itself and not just for the window to be hidden.
  EXPECT_TRUE(StepUntil([&] { return !made[0]; }, 5));
}

// The result of a level that is gone must not answer currency changes or retries, nor stay in the scene.
TEST_F(LevelRunTest, ARestartTakesTheLastResultWindowAway) {
  RestartAndBegin();
  Tally().OnCustomerCheckOut(0, kGoal);
  G::winConditionManager->OnLastCustomerDespawned();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(G::levelFinishedWindowFactory->window); }));
  // A reference of the test's own is needed, because the factory drops its one at the restart
  // while the object itself may take a little longer to go.
  const auto ended = G::levelFinishedWindowFactory->window;
  Restart();
  EXPECT_EQ(G::levelFinishedWindowFactory->window, nullptr);
  EXPECT_TRUE(StepUntil([&] { return !ended; }, 5));
}

TEST_F(LevelRunTest, QuittingMidScriptLeavesNothingRunning) {
  RestartAndBegin();
  // The last step waits for likes that never come here, so the script stands still with time
  // frozen and the game paused. That is the worst moment to quit, as both would outlast the level
  // if nothing undid them.
  Script() = {New<ToggleTimeFreeze>(), New<ToggleGamePause>(), New<LikesReceivedEvent>()};
  Restart();
  ASSERT_TRUE(G::levelEventManager->isRunningTutorial);
  ASSERT_EQ(Clock().PauseType, PauseType::Tutorial);
  F::LevelAbandoned();
  StepSeconds(1);
  EXPECT_FALSE(G::levelEventManager->isRunningTutorial);
  EXPECT_FALSE(Sees("LevelIntro"));
  EXPECT_TRUE(G::sagaMapService->IsLevelFtueCompleted({})) << "a level quit in its script has had its lesson";

  Script().clear();
  RestartAndBegin();
  // A regular pause is set and lifted in the new level. If the freeze or pause of the abandoned
  // script were still held, the timer would not pass 1.5 in the 2 seconds stepped.
  G::gameTimeManager->PauseGameAction(true, PauseType::Regular);
  G::gameTimeManager->PauseGameAction(false, PauseType::Regular);
  StepSeconds(2);
  EXPECT_GT(Clock().LevelTimer, 1.5f);
}

// A level quit or left for another stage in the middle of its script has had its lesson, which a level with
// skipActionsIfAlreadyCompleted then skips, and shows its cancel-queue button again.
TEST_F(LevelRunTest, ALevelLeftMidScriptHasHadItsLessonAndShowsTheCancelQueueButtonAgain) {
  Script() = {New<ToggleGamePause>(), New<LikesReceivedEvent>()};
  Restart();
  const auto cancelQueue = G::hudPresentationFactory->rootCancelQueueButton;
  ASSERT_TRUE(G::levelEventManager->isRunningTutorial);
  ASSERT_FALSE(cancelQueue->ActiveSelf());
  // The lesson is not yet counted while the script runs, so it is leaving the level that marks it
  // as had.
  ASSERT_FALSE(G::sagaMapService->IsLevelFtueCompleted({}));
  // This goes to the lobby without reporting the level as abandoned first, so the change of stage
  // has to clean up by itself.
  Await(G::sceneLoader->GoToLobby(false, false));
  ASSERT_EQ(G::sceneLoader->StageType, StageType::Lobby);
  StepSeconds(1);
  EXPECT_FALSE(G::levelEventManager->isRunningTutorial);
  EXPECT_TRUE(G::sagaMapService->IsLevelFtueCompleted({}));
  EXPECT_TRUE(cancelQueue->ActiveSelf());
}

// The debug win stops the script where it is and pays the level itself; the run, which goes on to the level's end,
// must not pay it again.
TEST_F(LevelRunTest, ADebugWinStopsTheScriptAndPaysTheLevelOnce) {
  const auto helpers = New<AddHelperLevelAction>();
  helpers->helperType = Helper::Freeze;
  helpers->amount = 2;
  // The helpers come after the start of the game, so a script that ran on after the debug win
  // would hand out 2 freezes. An unchanged count shows that it stopped.
  Script() = {New<StartGameAction>(), helpers};
  RestartAndBegin();
  ASSERT_TRUE(G::levelEventManager->isRunningTutorial);
  const int64_t cash = Cash();
  const int64_t freezes = G::userData->Currencies.Freeze;
  const size_t played = History().size();
  Tally().OnCustomerCheckOut(20, kGoal);
  F::DebugEndGame(true, false);
  // Three seconds give the run time to reach its own end, where a second payout would show up in
  // the cash and the history.
  StepSeconds(3);
  EXPECT_FALSE(G::levelEventManager->isRunningTutorial);
  EXPECT_EQ(Cash() - cash, kGoal + 20);
  EXPECT_EQ(History().size(), played + 1);
  EXPECT_EQ(G::userData->Currencies.Freeze, freezes) << "the rest of the script was passed over";

  // Whatever keeps a level from being paid twice must hold for that run only, so a further level
  // has to add its own entry.
  Script().clear();
  RestartAndBegin();
  Tally().OnCustomerCheckOut(0, kGoal);
  G::winConditionManager->OnLastCustomerDespawned();
  StepSeconds(1);
  EXPECT_EQ(History().size(), played + 2) << "the next level is paid out by its own run";
}

TEST_F(LevelRunTest, AFreezeLengthensTheLimitAndAPauseStopsTheClock) {
  Row().winConstraints = {{WinType::TimeSpent, 6}};
  RestartAndBegin();
  // The limit of 6 and the freeze of 2 make 8, the time at which the clock runs out below.
  G::gameTimeManager->AddFreezeTimeDuration(2);
  G::gameTimeManager->PauseGameAction(true, PauseType::Tutorial);
  // Lifting a regular pause must leave the tutorial's pause in force. The 10 seconds stepped next
  // would otherwise use up the whole limit.
  G::gameTimeManager->PauseGameAction(false, PauseType::Regular);
  StepSeconds(10);
  EXPECT_LT(Clock().LevelTimer, 1);

  G::gameTimeManager->PauseGameAction(false, PauseType::Tutorial);
  ASSERT_TRUE(StepUntil([] { return Clock().TimeRanOut; }));
  EXPECT_NEAR(Clock().LevelTimer, 8, 0.02);
}

TEST_F(LevelRunTest, RunningOutExactlyOnTheLimitIsAFailureOfTime) {
  Row().winConstraints = {{WinType::TimeSpent, 6}};
  RestartAndBegin();
  // 5 and a tick of 1 make exactly 6, so reaching the limit already counts as running out, without
  // going past it.
  Clock().LevelTimer = 5;
  G::gameTimeManager->DoTick(1);
  ASSERT_TRUE(Tally().FailedConstraint);
  EXPECT_EQ(Tally().FailedConstraint->winType, WinType::TimeSpent);
}

TEST_F(LevelRunTest, AVideoBeforeTheLevelOnlyRaisesATimeLimitThatExists) {
  G::levelDataStorage->isTLSSaga = G::levelDataStorage->isLevelWithPreLevelExtraFromRV = true;
  G::gameConfig->adsConfig.rv.freePreLevelExtraTimeSecAmount = 10;
  G::gameConfig->adsConfig.rv.freePreLevelExtraCustomerAmount = 2;
  // With no time constraint in the row the limit stays 0; adding the 10 seconds regardless would
  // give the level a limit it never had.
  EXPECT_EQ(G::levelDataService->GetLevelTimeLimit({}), 0);
  Row().winConstraints = {{WinType::CustomersLeft, 3}, {WinType::TimeSpent, 60}};
  // The limit of 60 is raised by the 10 seconds to 70, while the constraint on lost customers
  // still reads 3 although the config grants 2 extra customers.
  EXPECT_EQ(G::levelDataService->GetLevelTimeLimit({}), 70);
  EXPECT_EQ(WinService::GetLocalizationWinConstraintValue(Row().winConstraints[0], true), "3");
  EXPECT_EQ(WinService::GetLocalizationWinConstraintValue(Row().winConstraints[1], true), "70s");
  // In the player's language, as the game's other times are.
  Zoq::Copy()->ChangeLanguage(LangSupport::JA, false);
  EXPECT_EQ(WinService::GetLocalizationWinConstraintValue(Row().winConstraints[1], true), "70秒");
  // The language is set for the whole game and not for this test, so it is put back.
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

TEST_F(LevelRunTest, ResultLinesBreakDownWhatIsPaid) {
  Row().extraRewards = {PlayerCurrency::Coins(30), PlayerCurrency::Freeze(1)};
  Row().winCondition.pityLevel = 1;
  Row().winCondition.pityMultiplier = 2;
  Restart();
  Tally().OnCustomerCheckOut(101, 11);
  Tally().OnVipRichBonusCollected(8);

  // The multiplier of 2 divides each amount by itself and rounds down: 101 gives 50 and 11 gives
  // 5, so 55, where halving their sum of 112 would give 56. The VIP bonus of 8 likewise gives 4.
  const LevelPayout won = CalculateDisplayRewards(true);
  EXPECT_EQ(won.lines.front().Currency, PlayerCurrency::Coins(50 + 5));
  // The larger sum is undivided: 101 + 11 + 8 = 120, and a win adds the extra 30 to make 150. A
  // loss gets neither those coins nor the Freeze.
  EXPECT_EQ(won.deposits,
            (std::vector{PlayerCurrency::Coins(4), PlayerCurrency::Freeze(1), PlayerCurrency::Coins(150)}));
  EXPECT_EQ(CalculateDisplayRewards(false).deposits,
            (std::vector{PlayerCurrency::Coins(4), PlayerCurrency::Coins(120)}));
}

TEST_F(LevelRunTest, SpawnsFollowTheRatingAndFallBackToAnEarlierAttempt) {
  auto& configs = const_cast<LevelCustomerSpawnDB&>(G::dbService->GetLevelCustomerSpawnDBs().at(1)).configs;
  // The row chosen is the hardest one not above the rating: 250 gives 100 and 999 gives 300. A
  // rating below them all, such as -5, takes the easiest. The row with 9 in its second field is
  // never chosen here.
  configs = {{1, 0, 0}, {1, 0, 100}, {1, 0, 300}, {1, 9, 7}};
  for (const auto [rating, difficulty] : {std::pair{-5, 0}, {100, 100}, {250, 100}, {999, 300}}) {
    G::userData->Progress.DifficultyRating = rating;
    EXPECT_EQ(G::levelDataService->GetSpawnConfigs({}, false)->difficulty, difficulty) << rating;
  }
}

TEST_F(LevelRunTest, OnlyCustomersServedAboveTheGivenPatienceCount) {
  Tally().ServedCustomerPatience = {0.5f, 1, 1.2f, 3};
  const WinCondition condition{.winType = WinType::Customers, .value = 1};
  // Patience has to be strictly above the bound: over 2 there is only the 3, which meets the value
  // of 1, and over 3 there is nobody.
  EXPECT_TRUE(WinService::CheckSuccess(condition, Tally(), 2));
  EXPECT_FALSE(WinService::CheckSuccess(condition, Tally(), 3));
}

}  // namespace
