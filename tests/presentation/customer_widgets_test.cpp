// One customer who does nothing by herself, and what is shown of her.
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_player.h"
#include "presentation/customers/customer_companion_ui.h"
#include "presentation/customers/customer_drag_tooltip.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_ui.h"
#include "presentation/customers/patience_animation_view.h"
#include "presentation/customers/requested_state_view.h"
#include "simulation/stations/customer_station.h"
#include "support/game_test.h"

namespace {

// Fixture with one cloned customer, the factory that makes her widgets, and the widget it made for
// her. The tests write her fields or send signals by hand, step the game clock, then read animator
// flags, scales, colours or looping sounds. Nothing on screen changes until frames are stepped, so
// each check depends on the steps before it.
class CustomerWidgetsTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    widgets = G::customerPresentationFactory;
    customer = G::asset->GetClonePrefab<Customer>("customer_SpaRegular", nullptr, "prefab");
    // With her component disabled, patience and station change only when a test writes them.
    customer->SetEnabled(false);
    customer->CustomerId = 900;
    // The widget is created by this call, so the lookup on the next line must come after it.
    widgets->OnCustomerSpawned(customer);
    widget = widgets->WidgetOf(customer);
    widget->ShowPatience(true);
    StepFrames(2);
  }

  // Sends the patience signal instead of calling the widget, so the real listeners are tested. The
  // hearts shown follow `to`, while `value` is the finer patience behind it: 2.4 goes with three
  // hearts, 0.9 with one.
  void Report(int from, int to, float value) { F::CustomerPatienceChanged(customer, from, to, 0, value); }

  // Advances the game by 0.6 s before counting so that heart animations can settle, which means
  // calling it also moves every other timer. Hearts are judged by scale, since a lost one may
  // still exist as a shrunken object.
  int VisibleHearts() const {
    StepSeconds(0.6f);
    return std::ranges::count_if(widget->Owner()->GetComponentsInChildren<Animator>(), [](const auto& animator) {
      return animator->Owner()->name == "patienceHearts" && animator->Owner()->LocalScale().x > 0.5f;
    });
  }

  Ref<CustomerPresentationFactory> widgets;
  Ref<Customer> customer;
  Ref<CustomerUI> widget;
};

TEST_F(CustomerWidgetsTest, EveryPoseEndsWhenSheLeavesTheStation) {
  const auto animator = customer->GetComponentInChildren<Animator>();
  const auto station = Spawn(R"(<TreatmentStation type="Facial" position="50 0 0"/>)")->GetComponent<CustomerStation>();
  station->SetEnabled(false);
  using enum StationType;
  // Pose names don't always match the station type: VinoBath plays "Bath", BlueLight
  // "DeepCleansing" and Sauna "Massage".
  const std::pair<StationType, const char*> poses[]{
      {VinoBath, "Bath"},     {BlueLight, "DeepCleansing"}, {StationA, "StationA"}, {StationB, "StationB"},
      {StationC, "StationC"}, {StationD, "StationD"},       {Sauna, "Massage"}};
  for (const auto& [type, pose] : poses) {
    // One station is reused by rewriting its type, and she leaves it after each pose, so a flag
    // left set shows up against the pose that caused it.
    station->stationType = type;
    customer->occupiedStation = station;
    StepFrames();
    EXPECT_TRUE(animator->GetBool(pose)) << pose;
    customer->occupiedStation = nullptr;
    StepFrames();
    EXPECT_FALSE(animator->GetBool(pose)) << pose;
  }
}

TEST_F(CustomerWidgetsTest, CarriedOverABedSheHangsAndLiesDownOnlyOnceItTakesHer) {
  const auto animator = customer->GetComponentInChildren<Animator>();
  const auto station =
      Spawn(R"(<TreatmentStation type="Massage" position="50 0 0"/>)")->GetComponent<CustomerStation>();
  station->SetEnabled(false);
  customer->occupiedStation = station;
  customer->IsBeingDragged = true;
  // False comes first: over the bed but not yet taken, she has "Dragged" and not "Massage". Once
  // taken the two swap, although IsBeingDragged stays true throughout.
  for (const bool taken : {false, true}) {
    customer->IsPreAttachedToStation = taken;
    StepFrames();
    EXPECT_EQ(animator->GetBool("Dragged"), !taken) << taken;
    EXPECT_EQ(animator->GetBool("Massage"), taken) << taken;
  }
  customer->IsBeingDragged = customer->IsPreAttachedToStation = false;
  customer->occupiedStation = nullptr;
}

TEST_F(CustomerWidgetsTest, HeartsAndMoodFollowPatienceAcrossJumpsAndWhileHidden) {
  const auto patience = widget->Bubble()->Patience();
  Report(0, 3, 2.4f);
  EXPECT_EQ(VisibleHearts(), 3);
  EXPECT_EQ(patience->Mood(), MoodStateType::Happy);

  Report(3, 1, 0.9f);
  EXPECT_EQ(VisibleHearts(), 1);
  EXPECT_EQ(patience->Mood(), MoodStateType::Angry);

  // Rises by two hearts in one report, so the display must handle more than single steps.
  Report(1, 3, 3);
  EXPECT_EQ(VisibleHearts(), 3);

  widget->ShowPatience(false);
  // Reported while the hearts are hidden; showing them again must give two hearts and Sad, not the
  // earlier state.
  Report(3, 2, 1.2f);
  widget->ShowPatience(true);
  EXPECT_EQ(VisibleHearts(), 2);
  EXPECT_EQ(patience->Mood(), MoodStateType::Sad);
}

TEST_F(CustomerWidgetsTest, TheWarningSoundsOnTheLastHeartButNotDuringAPauseOrAfterSheLeft) {
  // Looks the loop up by the customer's key on each call, so it still works after her widget is
  // gone.
  const auto warns = [&] { return G::audioPlayer->IsLooping(CustomerPresentationFactory::KeyOf(customer)); };
  widgets->SetGameActive(true);
  // Reaching one heart from zero is a gain and stays silent; the next report falls from two to one
  // and starts the loop.
  Report(0, 1, 1);
  EXPECT_FALSE(warns());
  Report(2, 1, 1);
  EXPECT_TRUE(warns());
  widgets->SetGameActive(false);
  EXPECT_FALSE(warns());
  // Resuming must bring the loop back without a new patience report.
  widgets->SetGameActive(true);
  EXPECT_TRUE(warns());

  widgets->OnDespawnDestroyCustomerUI(customer);
  StepFrames();
  EXPECT_FALSE(warns());
  // The reference itself turns null once the widget is destroyed.
  EXPECT_FALSE(widget);
}

TEST_F(CustomerWidgetsTest, OverlappingWarningsLeaveTheBubbleAsItWas) {
  widget->ShowWarningBounceOnce(true);
  StepSeconds(0.3f);
  // Starts while the single bounce may still be running, and the blink is then started twice. An
  // effect that took its resting scale or colour from a half-played one would end on the wrong
  // value.
  widget->ShowWarningBounce(true);
  widget->ShowWarningRedBlink(true, 0.25f);
  widget->ShowWarningRedBlink(true, 0.25f);
  StepSeconds(1.1f);
  widget->ShowWarningBounce(false);
  widget->ShowWarningRedBlink(false, 0.25f);
  StepSeconds(0.4f);
  EXPECT_EQ(widget->Owner()->LocalScale(), Vec3(1));
  EXPECT_EQ(widget->Bubble()->Patience()->Outline()->color, Color());
}

TEST_F(CustomerWidgetsTest, AHintOutlastsTheFadingOfTheOneBefore) {
  widgets->customerDragTooltipMode = CustomerDragTooltipMode::Bubble;
  widgets->ShowCustomerDragTooltip(customer, StationType::Facial);
  widgets->HideCustomerDragTooltip(customer);
  // The second hint arrives 0.5 s after the hide; the further second gives the first fade time to
  // finish, and its end must not switch off the new bubble.
  StepSeconds(0.5f);
  widgets->ShowCustomerDragTooltip(customer, StationType::Facial);
  StepSeconds(1);
  EXPECT_TRUE(widgets->Owner()->FindDescendant("bubbleTransform")->ActiveInHierarchy());
}

}  // namespace

TEST_F(CustomerWidgetsTest, ABriefCompanionBubbleShownAgainHidesASecondAfterTheLatestShowing) {
  const auto bubbles = Clone(widgets->customerCompanionUIPrefab, G::canvas->Owner());
  ASSERT_TRUE(bubbles);
  const auto hungry = bubbles->Owner()->FindDescendant("rootBubblePetHungry");
  bubbles->ShowBubblePetHungry(true);
  StepSeconds(0.6f);
  // Showing again restarts the one-second countdown. The first would have ended at 1.0 s, yet the
  // bubble is still up at 1.2 s; the second ends at 1.6 s, so it is gone by 1.8 s.
  bubbles->ShowBubblePetHungry(true);
  StepSeconds(0.6f);
  EXPECT_TRUE(hungry->ActiveSelf()) << "1.2 s after the first showing";
  StepSeconds(0.6f);
  EXPECT_FALSE(hungry->ActiveSelf()) << "1.2 s after the second";

  const auto heart = bubbles->Owner()->FindDescendant("rootBubblePetHeart");
  bubbles->ShowBubblePetHeart(true);
  // No frame is stepped before the check, so the heart must be hidden during the destroy call
  // itself.
  bubbles->DestroySelf();
  EXPECT_FALSE(heart->ActiveSelf()) << "its hiding is not left to run on";
}
