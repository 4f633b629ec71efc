#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/motion/animator.h"
#include "engine/ui/screen_space.h"
#include "framework/util/scene_object_extensions.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level_events/control_events.h"
#include "simulation/level_events/customer_events.h"
#include "simulation/level_events/dialog_sequence.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/level_events/wait_events.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/tutorials/guidance_events.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "support/level_test.h"

namespace {

// The first level with its first guest held back until a lesson shows how she is moved to the massage bed.
class HandLessonTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    const auto hold = New<ToggleCustomerSpawning>();
    hold->enableSpawning = false;
    const auto start = New<WaitLevelAction>();
    start->waitTime = 0.5f;
    drag->station = G::dbService->GetStationByType(StationType::Massage);
    drag->bottomDelayedTextDialog = New<DialogSequence>();
    drag->bottomDelayedTextDialog->dialogItems.emplace_back().dialog = "Drag her over.";
    Script() = {hold, start, New<SpawnNextCustomer>(), New<CustomerHasRequestEvent>(), drag};
  }

  void BeginLesson() {
    RestartAndBegin();
    ASSERT_TRUE(StepUntil([] { return Sees("\"Drag her over.\""); }));
  }

  static Ref<SceneObject> Hand() {
    const auto hands = G::tutorialUIFactory->Owner()->GetComponentsInChildren<Animator>();
    return hands.empty() ? nullptr : hands.front()->Owner();
  }
  static Vec2 HandAt() { return Vec2(Hand()->LocalPosition()); }
  static Ref<Customer> Guest() { return G::customerFactory->spawnedCustomers.at(0); }
  static Ref<CustomerStation> Bed() {
    return G::stationFactory->GetStationFromType(StationType::Massage).As<CustomerStation>();
  }

  Ref<DragCustomerToStationTutorialEvent> drag = New<DragCustomerToStationTutorialEvent>();
};

TEST_F(HandLessonTest, TheHandRestsGlidesAndRestsWhilePatienceHoldsAndTheDropEndsIt) {
  BeginLesson();
  // Into the cycle's first rest, by a frame or two.
  const Vec2 onGuest = HandAt();
  const float patience = Guest()->CurrentPatience();
  StepSeconds(0.4f);
  EXPECT_LT(glm::distance(HandAt(), onGuest), 1.0f) << "it rests on the guest for half a second";
  StepSeconds(1.1f);
  const Vec2 halfway = HandAt();
  StepSeconds(1.2f);
  const Vec2 onBed = HandAt();
  EXPECT_GT(glm::distance(onGuest, onBed), 100.0f);
  EXPECT_LT(glm::distance(halfway, (onGuest + onBed) * 0.5f), 25.0f) << "an eased glide is halfway at its middle";
  StepSeconds(0.2f);
  EXPECT_LT(glm::distance(HandAt(), onBed), 1.0f) << "it rests on the bed for half a second";
  StepSeconds(0.4f);
  EXPECT_LT(glm::distance(HandAt(), onGuest), 25.0f) << "and starts again";
  EXPECT_EQ(Guest()->CurrentPatience(), patience);
  EXPECT_EQ(G::dialogUiFactory->DialogCountNow(), 1);

  ASSERT_TRUE(Bed()->TryApplyCustomer(Guest()));
  StepFrames(3);
  EXPECT_FALSE(Sees("TutorialHighlight"));
  EXPECT_FALSE(G::gameState->TutorialState.ShowingFloatingFinger);
  EXPECT_EQ(G::dialogUiFactory->DialogCountNow(), 0);
}

// The hand is placed by its pivot, which must be where its picture's fingertip is: the topmost pixel of the upright
// hand, drawn alone on black, lands on the guest's centre as the player sees it.
TEST_F(HandLessonTest, TheFingertipLandsOnTheGuest) {
  BeginLesson();
  StepSeconds(0.2f);
  const Vec2 target = ScreenSpace::ToScreen(Guest()->Owner(), GetCenter(Guest()->Owner(), true));
  const std::optional<Vec2> tip = FingertipOf(Hand(), target);
  ASSERT_TRUE(tip) << "no hand near the guest";
  EXPECT_LT(glm::distance(*tip, target), 4.0f) << tip->x << "," << tip->y << " for " << target.x << "," << target.y;
}

TEST_F(HandLessonTest, QuittingMidLessonLeavesTheNextLevelFree) {
  BeginLesson();
  // A tutorial of the level's own, waiting for a window that never comes.
  const auto waits = New<TutorialActions>();
  waits->type = TutorialType::CustomerTraitsDirty;
  waits->tutorial = "customer_traits_dirty";
  const auto never = New<WaitUiOpenEvent>();
  never->address = "ui/nowhere";
  waits->events = {never};
  G::dbService->tutorialActions = {waits};
  G::userData->Tutorial.ResetTutorial(TutorialType::CustomerTraitsDirty);
  const Task<bool> started = G::tutorialService->TryStartSpecificTutorial(TutorialType::CustomerTraitsDirty);
  EXPECT_TRUE(G::tutorialService->IsRunning());

  Script().clear();
  RestartAndBegin();
  EXPECT_TRUE(started.IsDone());
  EXPECT_FALSE(G::tutorialService->IsRunning());
  EXPECT_FALSE(G::tutorialService->ActiveEventController());
  EXPECT_EQ(G::userData->Tutorial.GetCurrentState(TutorialType::CustomerTraitsDirty), TutorialEntry::State::Running);
  EXPECT_FALSE(G::levelEventManager->isRunningTutorial);
  EXPECT_FALSE(Sees("TutorialHighlight"));
  EXPECT_FALSE(G::gameState->TutorialState.ShowingFloatingFinger);
  EXPECT_EQ(G::dialogUiFactory->DialogCountNow(), 0);
  const float before = Clock().LevelTimer;
  StepSeconds(2);
  EXPECT_GT(Clock().LevelTimer, before + 1.5f);
}

}  // namespace

namespace {

// The first level with a lesson that lights up the massage bed under a lesson box.
class StationLessonTest : public LevelTest {
 protected:
  void Begin(EventRequirement requirement) {
    const auto light = New<StationHighlightEvent>();
    light->station = StationType::Massage;
    light->hideHand = true;
    light->highlightSize = {300, 300};
    light->requirement = requirement;
    light->bottomTextDialog = New<DialogSequence>();
    light->bottomTextDialog->dialogItems.emplace_back().dialog = "A massage bed.";
    const auto start = New<WaitLevelAction>();
    start->waitTime = 0.5f;
    Script() = {start, light};
    G::userData->Progress.LatestLevelTutorialCompleted = -1;  // the level's lesson plays each time
    RestartAndBegin();
    ASSERT_TRUE(StepUntil([] { return Sees("TutorialHighlight/BottomText"); }));
    StepSeconds(0.5f);
  }
};

// A step that goes on at a tap says so in its lesson box, clear of the box's words; one that waits for the player to
// use the station asks for no tap.
TEST_F(StationLessonTest, OnlyAStepThatWaitsForATapAsksForOne) {
  for (const auto& [requirement, asks] :
       {std::pair{EventRequirement::TapAnywhere, true}, std::pair{EventRequirement::StationQueued, false}}) {
    Begin(requirement);
    EXPECT_EQ(Sees("BoxTapToContinue"), asks) << static_cast<int>(requirement);
    EXPECT_FALSE(Sees("TutorialHighlight/TapToContinue")) << "the overlay's own prompt would stand on the box";
    if (asks) {
      EXPECT_FALSE(Overlap("BoxTapToContinue", "BottomText"));
      Play("tap BoxTapToContinue");
      EXPECT_TRUE(StepUntil([] { return !Sees("TutorialHighlight"); }));
    }
  }
}

}  // namespace
