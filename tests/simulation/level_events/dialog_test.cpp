#include "data/save/user_data.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/level_events/level_event_controllers.h"
#include "support/level_test.h"

namespace {

class DialogTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    RestartAndBegin();
    G::userData->Progress.CurrentLevelAttempts = 1;
    using enum DialogRelativePosition;
    story->dialogSequence = New<NewDialogSequence>(
        "story", std::vector<NewDialogItem>{
                     {.Dialog = "One", .DisplayName = "Talia", .Position = Left, .SpriteKey = "dialog_heroine_happy"},
                     {.Dialog = "Two",
                      .DisplayName = "Mira",
                      .IsUnknown = true,
                      .Position = Right,
                      .SpriteKey = "dialog_guest_sad"},
                     {.Dialog = "Three", .DialogType = DialogType::Info}});
  }
  Task<> Tell() {
    controller = G::levelEventControllers->GetController(story);
    return controller->Run({});
  }

  Ref<DialogEvent> story = New<DialogEvent>();
  Ref<IEventController> controller;
};

TEST_F(DialogTest, PausesAndShowsALineForEachTap) {
  const Task<> told = Tell();
  StepSeconds(1.5f);
  EXPECT_TRUE(Clock().GamePaused);
  EXPECT_TRUE(Sees("\"One\""));
  EXPECT_FALSE(Sees("\"Tap to continue\""));
  Play("tap Dialog/tapArea\nwait 1");
  EXPECT_TRUE(Sees("\"???\""));
  EXPECT_FALSE(Sees("\"Tap to continue\""));
  StepSeconds(1.1f);
  EXPECT_TRUE(Sees("\"Tap to continue\""));
  Play("tap Dialog/tapArea");
  EXPECT_TRUE(Sees("\"Three\""));
  EXPECT_FALSE(Sees("Dialog/Portrait"));
  EXPECT_FALSE(told.IsDone());
  Play("tap Dialog/tapArea\nwait 0.1");
  EXPECT_TRUE(told.IsDone());
  EXPECT_FALSE(Clock().GamePaused);
}

TEST_F(DialogTest, AStoryCanBeSkippedAndIsNotToldTwice) {
  const Task<> told = Tell();
  Play("tap Dialog/skipButton\nwait 0.1");
  EXPECT_TRUE(told.IsDone());

  G::userData->Progress.CurrentLevelAttempts = 2;
  EXPECT_TRUE(Tell().IsDone());
  story->isTutorialDialog = true;
  EXPECT_FALSE(Tell().IsDone());
  EXPECT_FALSE(Sees("Dialog/skipButton"));
}

TEST_F(DialogTest, ABoxThatTakesNoTapsGoesOnceWhenDisposed) {
  story->noClick = story->nonIntrusiveDialogue = true;
  Detach(Tell());
  StepSeconds(3);
  EXPECT_FALSE(Clock().GamePaused);
  EXPECT_FALSE(Sees("\"Tap to continue\""));
  controller->Dispose();
  StepFrames(2);
  EXPECT_EQ(G::dialogUiFactory->DialogCountNow(), 0);
  EXPECT_FALSE(Sees("Dialog"));
}

}  // namespace
