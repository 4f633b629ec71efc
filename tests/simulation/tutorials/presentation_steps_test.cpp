/*
 * Lesson steps are built by hand as events and run one at a time over a level already begun, to
 * check what they show and what ends them. A test starts an event through its controller, keeps
 * the task that comes back, steps the game's frames, and then reads the task, the overlay and the
 * level's clock. The overlay and the clock are shared through the game's globals, so one step has
 * to end before the next begins.
 */
#include "engine/ui/screen_space.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "simulation/level/game_state.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/tutorials/guidance_events.h"
#include "simulation/tutorials/presentation_events.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "support/level_test.h"

namespace {

class PresentationStepsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    RestartAndBegin();
  }
  static Task<> Run(const Ref<LevelEvent>& event) { return G::levelEventControllers->GetController(event)->Run({}); }
  // Looked up afresh at each call, as the overlay goes with its step; null when none stands.
  static Ref<TutorialHighlightUI> Overlay() {
    const auto overlays = G::tutorialUIFactory->Owner()->GetComponentsInChildren<TutorialHighlightUI>();
    return overlays.empty() ? nullptr : overlays.front();
  }
  // Needs an overlay on screen; the tap lands 30 in from its minimum corner on both axes.
  void TapTheDark() { game.Tap(ScreenSpace::RectOf(Overlay()->Owner()).min + Vec2(30)); }
};

TEST_F(PresentationStepsTest, TheLikesGoalIsExplainedUntilATapOrItsTimeRunsOut) {
  const auto likes = New<LikesObjectiveTutorialEvent>();
  likes->bottomText = "Likes count today.";
  likes->animationDuration = 1;
  likes->autoContinueDelay = 4;
  const Task<> untouched = Run(likes);
  StepFrames(2);
  EXPECT_TRUE(Clock().GamePaused);
  EXPECT_TRUE(Sees("\"Likes count today.\""));
  EXPECT_TRUE(Sees("tutorial_like_icon_prefab"));
  // With the two frames before, this stops just short of the 4 second delay; the next 0.4 passes
  // it, at about 4.2. The one second animation is therefore not added to the delay.
  StepSeconds(3.8f);
  EXPECT_FALSE(untouched.IsDone());
  StepSeconds(0.4f);
  EXPECT_TRUE(untouched.IsDone());
  EXPECT_FALSE(Clock().GamePaused);

  // The same event runs again, and half a second is far below its delay, so only the tap can have
  // ended it.
  const Task<> tapped = Run(likes);
  StepSeconds(0.5f);
  TapTheDark();
  StepFrames(2);
  EXPECT_TRUE(tapped.IsDone());
  StepFrames(2);
  EXPECT_FALSE(Overlay());
}

// The likes lesson of the game's own script names its captions by copy key, so a French player reads them in French;
// a caption given as plain words still shows as it stands.
TEST_F(PresentationStepsTest, TheLikesCaptionsFollowThePlayersLanguage) {
  const auto likes = New<LikesObjectiveTutorialEvent>();
  likes->bottomText = "@Tutorial_Likes";
  likes->topText = "@Tutorial_Likes_Title";
  likes->autoContinueDelay = 2;
  Zoq::Copy()->ChangeLanguage(LangSupport::FR, false);
  const Task<> french = Run(likes);
  StepFrames(2);
  EXPECT_TRUE(Sees("\"Chaque moment de bonheur rapporte un j'aime. Il t'en faut assez\u00a0!\""));
  EXPECT_TRUE(Sees("\"J'aime\""));
  StepSeconds(2.5f);
  EXPECT_TRUE(french.IsDone());
  // The checks above are EXPECTs, so even after a failure this line puts English back.
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  EXPECT_FALSE(Overlay()) << "the lesson has ended";
}

TEST_F(PresentationStepsTest, AStationShownWithoutAHandWaitsForATapAndLeavesPatienceToRun) {
  const auto show = New<StationHighlightEvent>();
  show->station = StationType::Massage;
  show->requirement = EventRequirement::TapAnywhere;
  show->hideHand = true;
  show->highlightSize = {300, 300};
  const Task<> shown = Run(show);
  StepSeconds(1);
  // Stops the test here, since the next line and the tap both dereference the overlay.
  ASSERT_TRUE(Overlay());
  EXPECT_EQ(Overlay()->Highlights().size(), 1u);
  EXPECT_FALSE(G::gameState->TutorialState.ShowingFloatingFinger);
  EXPECT_FALSE(Clock().IncrementLevelTimer);
  TapTheDark();
  StepFrames(2);
  EXPECT_TRUE(shown.IsDone());
  EXPECT_TRUE(Clock().IncrementLevelTimer);

  // A station that the level lacks is shown as nothing at all.
  show->station = StationType::Sauna;
  // Still set to wait for a tap, yet it ends untapped within three frames.
  const Task<> missing = Run(show);
  StepFrames(3);
  EXPECT_TRUE(missing.IsDone());
  EXPECT_FALSE(Overlay());
}

}  // namespace
