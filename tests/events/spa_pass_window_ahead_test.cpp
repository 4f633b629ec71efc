// While the lobby waits before the spa pass's lesson, whose rule opens the pass's window as the lobby's pass begins it,
// the window is filled in ahead, hidden, as its first frames show it, and a copy of its own as it shows once it has
// grown in, and what their frames would lay out and rasterise is made ahead. The player sees none of it: the window
// opens as one never filled does, and the fill leaves nothing that she or her save could tell.
#include "events/spa_pass/spa_pass_window_ahead.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/core/json.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "engine/input/input.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_pass/spa_pass_window.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "support/parts_shown.h"
#include "support/told_through_a_claim.h"
#include "support/windows_made_ahead.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// The road tells the pass's lesson in the lobby before level 24, as it comes back from level 23, whose win began the
// pass.
constexpr int kLessonsLevel = 24;
// Her line shows a few frames after the window has grown in; so many of its frames are counted with the window's.
constexpr int kFramesOfHerLine = 3;
constexpr int kFramesToCome = 600;
constexpr int64_t kSecondsADay = 24 * 60 * 60;

class SpaPassWindowAheadTest : public MapClaimAheadTest {
 protected:
  static Ref<SpaPassWindow> Window() { return G::uiRoot->SpaPassPopup.IfLoaded(); }
  static SpaPassPlayerData& Pass() { return G::userData->PlayerSpecialEvents.SpaPass; }
  // The lobby before the lesson's level as the road comes to it, the lesson still to be told.
  void AtTheLesson() {
    StartAt(game, kLessonsLevel, {.asOnTheRoad = true});
    Play("until playButton\nwait 3");
    G::userData->Tutorial.ResetTutorial(TutorialType::SpaPassIntro);
    EXPECT_FALSE(G::tutorialService->IsRunning());
    EXPECT_TRUE(G::lobbyUI->SpaPassWhoseWindowComesNext()) << "the pass's window does not come";
  }
  // The lobby at the lesson has rested in that language on that screen, what it showed drawn as a player's game draws
  // it, and then rests a second after the change.
  void RestAtTheLesson(LangSupport language, Vec2 screen, const std::function<void()>& change) {
    const Connection drawing = DrawEveryEighthFrame();
    AtTheLesson();
    RestInTheLook(language, screen);
    change();
    Play("wait 1");
    DrawOffscreen();
  }
  // The lobby's pass begins the lesson, as the lobby's queue does, and its rule opens the window. Each frame is drawn.
  void TellTheLesson() {
    Post([this] { lobbysPass_ = G::tutorialService->StartTutorial(); });
  }
  // What the frames make from the one in which the lobby's pass begins the lesson, the window's first, until her line
  // has shown a few frames over the window grown in. The map behind is not the window's: as the lesson begins, the
  // pins about the level reached lay out their numbers, and they are left out of the count.
  FramesMade MadeAsTheLessonOpensTheWindow() {
    G::sagaMapWindow->Owner()->SetActive(false);
    const FramesMade before = FramesMade::SoFar();
    TellTheLesson();
    int line = 0;
    for (int frame = 0; line < kFramesOfHerLine && frame < kFramesToCome; ++frame) {
      game.Step();
      DrawOffscreen();
      if (G::dialogUiFactory->DialogCountNow() > 0) ++line;
    }
    const FramesMade made = FramesMade::SoFar() - before;
    G::sagaMapWindow->Owner()->SetActive(true);
    EXPECT_TRUE(G::uiRoot->SpaPassPopup.IsOpen()) << "the window never opened";
    EXPECT_EQ(line, kFramesOfHerLine) << "her line never showed";
    return made;
  }
  void EndTheGame() {
    lobbysPass_.reset();
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }

 private:
  std::optional<Task<bool>> lobbysPass_;
};

// What the player or her save could tell of the window beside what it shows: the showings counted, the new rewards
// seen, and whether the lessons see it open.
struct Told {
  int shown = 0;
  bool newBadge = false;
  bool lessonsSeeItOpen = false;
  std::vector<int> claimed;

  static Told Now() {
    const SpaPassPlayerData& pass = G::userData->PlayerSpecialEvents.SpaPass;
    return {.shown = pass.SpaPassShownTimes,
            .newBadge = pass.NewBadge,
            .lessonsSeeItOpen = G::tutorialAgentRegistry->IsOpen(SpaPassWindow::kWindowAddress).value_or(false),
            .claimed = pass.ClaimedTiersFree};
  }
  bool operator==(const Told&) const = default;
  std::string Said() const {
    return fmt::format("shown {} times, {} new, the lessons see it {}, {} tiers claimed", shown,
                       newBadge ? "something" : "nothing", lessonsSeeItOpen ? "open" : "shut", claimed.size());
  }
};

// After a rest before the lesson, the window opens under it on what its frames draw made ahead, in each look and after
// a change of it a second before, and her line over it too: from the lobby's pass to her line's third frame they lay
// out and rasterise nothing, where the window's first frame laid out 6 texts and rasterised 5 glyphs and 7 pictures,
// and the frame that listed its rows, the one before her line, 15 texts and 6 pictures.
TEST_F(SpaPassWindowAheadTest, TheWindowOpensUnderItsLessonAfterARestOnWhatItDrawsMadeAhead) {
  const struct {
    const char* look;
    LangSupport language;
    Vec2 screen;
    std::function<void()> change = [] {};
  } rows[] = {
      {"in English at 1218x562", LangSupport::EN, {1218, 562}},
      {"in Japanese at 2436x1125", LangSupport::JA, {2436, 1125}},
      {"in French, the screen turned since", LangSupport::FR, {2436, 1125}, [] { Screen::Resize(1024, 768); }},
      {"Japanese chosen since", LangSupport::EN, {1218, 562}, [] { Zoq::Copy()->ChangeLanguage(LangSupport::JA); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.look);
    RestAtTheLesson(row.language, row.screen, row.change);
    EXPECT_EQ(MadeAsTheLessonOpensTheWindow().Said(), FramesMade{}.Said());
    EndTheGame();
  }
}

// What the window shows changed after the fill, the next rest fills it in again for what it shows now, and its opening
// finds that made: the points that the header shows, a tier passed and its reward waiting, its time left a day less.
TEST_F(SpaPassWindowAheadTest, AFillForWhatTheWindowNoLongerShowsIsRedoneAtTheNextRest) {
  const struct {
    const char* change;
    std::function<void()> make;
  } rows[] = {
      {"points earned", [] { G::spaPassService->VisualData.PopupPoints = Pass().Experience = 7; }},
      {"a day of the pass gone by", [] { Pass().StartTimestamp -= kSecondsADay; }},
      {"a tier passed",
       [] {
         G::spaPassService->VisualData.PopupTier = ++Pass().CurrentTier;
         G::spaPassService->VisualData.PopupPoints = Pass().Experience = 0;
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    RestAtTheLesson(LangSupport::EN, {1218, 562}, row.make);
    EXPECT_TRUE(G::lobbyUI->SpaPassWhoseWindowComesNext()) << "the pass's window no longer comes";
    EXPECT_EQ(MadeAsTheLessonOpensTheWindow().Said(), FramesMade{}.Said());
    EndTheGame();
  }
}

// The window as the player meets it: filled ahead for what it shows, filled for what it showed before a change that no
// rest followed, or copied anew and never filled, as it was before anything was filled ahead.
enum class Found { FilledForWhatItShows, FilledBeforeAChange, NeverFilled };

// Each opens as one never filled does, frame by frame as it grows in and once grown in: the same texts, pictures and
// parts in sight, the same that the lessons see and the pass counts, and once the player has tapped her line and
// claims the reward that her finger points at, the same claim. The change: points earned and the premium pass bought.
TEST_F(SpaPassWindowAheadTest, AWindowFilledAheadOpensAsOneNeverFilledAndTellsTheSame) {
  constexpr int kFramesGrowingIn = 20;
  const auto change = [] {
    G::spaPassService->VisualData.PopupPoints = Pass().Experience = 7;
    Pass().Paid = true;
  };
  const auto opened = [&](Found found) {
    AtTheLesson();
    if (found == Found::FilledForWhatItShows) change();
    Play("wait 3");
    EXPECT_TRUE(Window()) << "nothing was copied ahead";
    if (found != Found::FilledForWhatItShows) change();
    if (found == Found::NeverFilled) {
      Destroy(Window()->Owner());
      game.Step();
      EXPECT_FALSE(Window()) << "the copy filled ahead is still there";
    }
    TellTheLesson();
    std::vector<std::vector<std::string>> frames;
    for (int frame = 0; frame < kFramesToCome && std::ssize(frames) < kFramesGrowingIn; ++frame) {
      game.Step();
      if (G::uiRoot->SpaPassPopup.IsOpen()) frames.push_back(PartsShown(Window()->Owner()));
    }
    Play("wait 2");
    frames.push_back(PartsShown(Window()->Owner()));
    auto told = ToldThroughItsClaim<Told>(frames, [&] { Play("tap \"Claim\"\nwait 1\ntap \"Claim\"\nwait 2"); });
    EndTheGame();
    return told;
  };
  const auto cold = opened(Found::NeverFilled);
  EXPECT_EQ(std::get<2>(cold).claimed.size(), 1u) << "the first reward was not claimed";
  for (const Found found : {Found::FilledForWhatItShows, Found::FilledBeforeAChange}) {
    SCOPED_TRACE(found == Found::FilledForWhatItShows ? "filled for what it shows" : "filled before a change");
    ExpectOpenedTheSame(opened(found), cold);
  }
}

// Filled ahead, the window and its copy grown in count no showing, see no new reward, show nothing, are seen open by no
// lesson, tell no lesson and save nothing: the save's record is as it was to the letter.
TEST_F(SpaPassWindowAheadTest, TheFillLeavesNothingThatThePlayerOrHerSaveCouldTell) {
  StartAt(game, kLessonsLevel, {.asOnTheRoad = true});
  // The lobby does not rest under its settings: what the state tells is read before any fill.
  Play("until playButton\ntap settingsButton\nuntil Settings");
  G::userData->Tutorial.ResetTutorial(TutorialType::SpaPassIntro);
  Pass().NewBadge = true;
  const std::string saved = ToJson(*G::userData);
  const Told before = Told::Now();
  ASSERT_GT(FillWindowsAheadNow(), 0);
  ASSERT_TRUE(Window()) << "nothing was filled ahead";
  game.Step();  // what a fill would start runs on from the end of its frame
  FillWindowsAheadNow();
  EXPECT_EQ(Told::Now().Said(), before.Said());
  EXPECT_TRUE(ToJson(*G::userData) == saved) << "the save's record changed";
  EXPECT_FALSE(G::uiRoot->SpaPassPopup.IsOpen());
  EXPECT_FALSE(Sees("SpaPassWindow"));
  EXPECT_FALSE(G::tutorialAgentRegistry->IsOpenForAny(SpaPassWindow::kWindowAddress)) << "the lessons see it open";
  EXPECT_FALSE(G::tutorialService->IsRunning()) << "the fill told the lesson";
}

// On a new player's road the lobby comes back from level 23, whose win began the pass, and never rests before the
// lesson: it waits on its own flows, the coins and the badges, and the pass's window is made ahead meanwhile. From the
// frame that opens it to her line's third frame, each drawn, nothing is laid out or rasterised.
TEST_F(SpaPassWindowAheadTest, OnTheRoadTheWindowUnderItsLessonOpensOnWhatItDrawsMadeAhead) {
  StartAt(game, kLessonsLevel - 1, {.asOnTheRoad = true});
  G::userData->Tutorial.ResetTutorial(TutorialType::SpaPassIntro);
  Play("until playButton\nwait 2");
  int frames = 0, line = 0;
  bool opened = false;
  FramesMade before, made;
  const Connection drawing = game.afterFrame.Add([&] {
    const bool open = G::uiRoot->SpaPassPopup.IsOpen();
    const bool counting = (open || opened) && line < kFramesOfHerLine;
    // As a player's game draws every frame, every eighth here until the window's, and each from then on.
    if (++frames % 8 == 0 || counting) DrawOffscreen();
    if (!counting) {
      before = FramesMade::SoFar();
      return;
    }
    opened = true;
    if (G::dialogUiFactory->DialogCountNow() > 0) ++line;
    const FramesMade frame = FramesMade::SoFar() - before;
    made = {made.layouts + frame.layouts, made.glyphs + frame.glyphs, made.pictures + frame.pictures};
    before = FramesMade::SoFar();
  });
  // The bot plays level 23 and then claims what the lesson points at, and plays on.
  Play("play-to 25");
  EXPECT_TRUE(opened) << "the lesson never opened the window";
  EXPECT_EQ(line, kFramesOfHerLine) << "her line never showed";
  EXPECT_EQ(made.Said(), FramesMade{}.Said());
}

// Play's window, which comes after, is made ahead too, and what was made for it stays made through the pass's window:
// a player who closes the pass under its lesson and taps Play within a fraction of a second finds its first frames
// laying out and rasterising nothing, as one who waits longer does. The map behind is left out of the count.
TEST_F(SpaPassWindowAheadTest, PlayTappedAsThePassClosesOpensItsWindowOnWhatWasMadeAhead) {
  constexpr int kFramesOpen = 30;
  for (const int framesAfter : {10, 60}) {
    SCOPED_TRACE(fmt::format("{} frames after the pass closed", framesAfter));
    const Connection drawing = DrawEveryEighthFrame();
    AtTheLesson();
    Play("wait 3");
    drawing.Disconnect();
    // As a player's game draws every frame, from her line on.
    const Connection each = game.afterFrame.Add([] { DrawOffscreen(); });
    TellTheLesson();
    Play(
        "until SpaPassWindow\nwait 1\ntap \"Claim\"\nwait 1\ntap \"Claim\"\nwait 1\ntap SpaPassWindow/closeButton\n"
        "until-gone SpaPassWindow");
    for (int frame = 0; frame < framesAfter; ++frame) game.Step();
    const FramesMade before = FramesMade::SoFar();
    const std::optional<Vec2> play = OnScreen::TouchPoint(OnScreen::Find("playButton"));
    ASSERT_TRUE(play) << "Play cannot be tapped";
    Input::InjectPointerDown(*play);
    Input::InjectPointerUp(*play);
    int open = 0;
    for (int frame = 0; frame < kFramesToCome && open < kFramesOpen; ++frame) {
      if (G::lobbyUI->PlayIsUnderWay()) G::sagaMapWindow->Owner()->SetActive(false);
      game.Step();
      if (G::uiRoot->PreLevelAdapterUI.IsOpen()) ++open;
    }
    const FramesMade made = FramesMade::SoFar() - before;
    G::sagaMapWindow->Owner()->SetActive(true);
    EXPECT_EQ(open, kFramesOpen) << "Play's window never came";
    EXPECT_EQ(made.Said(), FramesMade{}.Said());
    EndTheGame();
  }
}

}  // namespace
