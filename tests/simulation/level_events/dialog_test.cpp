/*
 * Runs a dialog event through its controller inside a running level and reads from the screen what
 * the player would see. The fixture begins a level on its first attempt and holds a story of three
 * lines; Tell makes a controller for that story, keeps it for the test to dispose, and hands back
 * the running task. The tests then tap or step the clock and look at the box, the pause and the
 * task in turn. The last test needs no level: it checks how a written sequence is turned into
 * lines to show.
 */
#include "data/save/user_data.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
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
    // The story is told on the first attempt; with 2 here Tell would be done at once and no box
    // would show.
    G::userData->Progress.CurrentLevelAttempts = 1;
    using enum DialogRelativePosition;
    using Line = NewDialogItem::Values;
    // One line for each case the tests look at: a named speaker, one whose name is withheld, and
    // an Info line with neither name nor sprite.
    story->dialogSequence = New<NewDialogSequence>(
        "story",
        std::vector{
            NewDialogItem(
                Line{.Dialog = "One", .DisplayName = "Talia", .Position = Left, .SpriteKey = "dialog_heroine_happy"}),
            NewDialogItem(Line{.Dialog = "Two",
                               .DisplayName = "Mira",
                               .IsUnknown = true,
                               .Position = Right,
                               .SpriteKey = "dialog_guest_sad"}),
            NewDialogItem(Line{.Dialog = "Three", .DialogType = DialogType::Info})});
  }
  // Each call replaces the kept controller, so a test that has to dispose of a telling must do so
  // before it tells again.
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
  // IsUnknown puts the question marks where "Mira" would stand.
  EXPECT_TRUE(Sees("\"???\""));
  EXPECT_FALSE(Sees("\"Tap to continue\""));
  // The hint comes late. It is absent after the wait of 1 that follows the tap and present 1.1
  // seconds later, so it appears between those two moments.
  StepSeconds(1.1f);
  EXPECT_TRUE(Sees("\"Tap to continue\""));
  Play("tap Dialog/tapArea");
  EXPECT_TRUE(Sees("\"Three\""));
  EXPECT_FALSE(Sees("Dialog/Portrait"));
  // The third line still waits for its own tap, so the task stays open and ends only after the tap
  // below, which also lifts the pause.
  EXPECT_FALSE(told.IsDone());
  Play("tap Dialog/tapArea\nwait 0.1");
  EXPECT_TRUE(told.IsDone());
  EXPECT_FALSE(Clock().GamePaused);
}

// The heroine speaks as her own figure, the one the level walks about, and her aunt Venia as hers, in each face, where
// a guest who speaks has a drawn picture.
TEST_F(DialogTest, TheHeroineAndHerAuntSpeakAsTheirOwnFiguresAndAGuestFromAPicture) {
  using Line = NewDialogItem::Values;
  for (const auto& [sprite, isFigure] :
       {std::pair{"dialog_heroine_happy", true}, std::pair{"dialog_mentor_excited", true},
        std::pair{"dialog_mentor_thinking", true}, std::pair{"dialog_guest_sad", false}}) {
    story->dialogSequence = New<NewDialogSequence>(
        "story",
        std::vector{NewDialogItem(Line{
            .Dialog = "One", .DisplayName = "Talia", .Position = DialogRelativePosition::Left, .SpriteKey = sprite})});
    // Nothing waits for this task; the Dispose at the end of the round is what ends the telling.
    Detach(Tell());
    StepSeconds(1.5f);
    EXPECT_EQ(Sees("Dialog/Figure"), isFigure) << sprite;
    EXPECT_EQ(Sees("Dialog/Portrait"), !isFigure) << sprite;
    // The box must be gone before the next round, or its figure or picture could answer for the
    // next sprite.
    controller->Dispose();
    StepFrames(2);
  }
}

TEST_F(DialogTest, AStoryCanBeSkippedAndIsNotToldTwice) {
  const Task<> told = Tell();
  Play("tap Dialog/skipButton\nwait 0.1");
  EXPECT_TRUE(told.IsDone());

  G::userData->Progress.CurrentLevelAttempts = 2;
  // Done with no frame stepped: on a second attempt the story is passed over, not shown and
  // closed.
  EXPECT_TRUE(Tell().IsDone());
  // A tutorial's dialog is told whatever the attempt, and it offers no skip button.
  story->isTutorialDialog = true;
  EXPECT_FALSE(Tell().IsDone());
  EXPECT_FALSE(Sees("Dialog/skipButton"));
}

// The game's own speakers are named by copy key, so a Japanese player reads her name in Japanese letters.
TEST_F(DialogTest, ASpeakerNamedByCopyKeyIsHeadedInThePlayersLanguage) {
  using Line = NewDialogItem::Values;
  story->dialogSequence =
      New<NewDialogSequence>("story", std::vector{NewDialogItem(Line{.Dialog = "One",
                                                                     .DisplayName = "@Dialog_Speaker_Heroine",
                                                                     .Position = DialogRelativePosition::Left,
                                                                     .SpriteKey = "dialog_heroine_happy"})});
  Zoq::Copy()->ChangeLanguage(LangSupport::JA, false);
  Detach(Tell());
  StepSeconds(1);
  EXPECT_TRUE(Sees("\"タリア\""));
  // Changed while the box stands open, so the heading has to follow the language within two frames
  // and not keep the text it was made with.
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  StepFrames(2);
  EXPECT_TRUE(Sees("\"Talia\""));
  EXPECT_FALSE(Sees("\"@Dialog_Speaker_Heroine\""));
  controller->Dispose();
}

TEST_F(DialogTest, ABoxThatTakesNoTapsGoesOnceWhenDisposed) {
  story->noClick = story->nonIntrusiveDialogue = true;
  Detach(Tell());
  // Longer than the 2.1 seconds in which a tapped line gets its hint, so a missing hint here is
  // not merely a late one.
  StepSeconds(3);
  EXPECT_FALSE(Clock().GamePaused);
  EXPECT_FALSE(Sees("\"Tap to continue\""));
  controller->Dispose();
  StepFrames(2);
  // Both the factory's count and the screen are checked, since either could be right while the
  // other still held the box.
  EXPECT_EQ(G::dialogUiFactory->DialogCountNow(), 0);
  EXPECT_FALSE(Sees("Dialog"));
}

// A written line takes its speaker's name and face from the character, and its place from the cast.
TEST(DialogSequenceTest, ALineIsSeenWithItsSpeakersNameFaceAndPlace) {
  const auto mentor = New<DialogCharacter>(), stranger = New<DialogCharacter>();
  mentor->displayName = "Mira";
  // The sad line must pick "mentor_sad" from this list and not fall back on the default face.
  mentor->expressionTypes = {{DialogExpressionType::Default, "mentor_plain"},
                             {DialogExpressionType::Sad, "mentor_sad"}};
  stranger->displayName = "Guest";
  const auto sequence = New<DialogSequence>();
  // Only the mentor is in the cast, so the stranger's line has to get its place from the default,
  // the left.
  sequence->characters = {{mentor, DialogRelativePosition::Right}};
  sequence->dialogItems.resize(3);
  sequence->dialogItems[0].character = mentor;
  sequence->dialogItems[0].expressionType = DialogExpressionType::Sad;
  sequence->dialogItems[1].character = stranger;
  sequence->dialogItems[1].isUnknown = true;
  // With no character set, this line must come out with an empty name and sprite rather than fail.
  sequence->dialogItems[2].dialog = "Splash!";
  sequence->SetDialogCopyKey(2, "Story_Splash");

  const auto lines = sequence->DialogItems();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].DisplayName(), "Mira");
  EXPECT_EQ(lines[0].SpriteKey(), "mentor_sad");
  EXPECT_EQ(lines[0].Position(), DialogRelativePosition::Right);
  EXPECT_EQ(lines[1].Position(), DialogRelativePosition::Left) << "one not in the cast stands on the left";
  EXPECT_TRUE(lines[1].IsUnknown());
  EXPECT_EQ(lines[2].DisplayName(), "");
  EXPECT_EQ(lines[2].SpriteKey(), "");
  EXPECT_EQ(lines[2].CopyKey(), "Story_Splash");
  // DialogItems fills in places on the lines it returns and leaves the written ones as they were.
  EXPECT_EQ(sequence->dialogItems[0].Position(), DialogRelativePosition::None) << "the written line has no place";
}

}  // namespace
