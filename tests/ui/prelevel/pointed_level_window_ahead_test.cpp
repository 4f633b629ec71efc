// The first lobby, after level 5, tells the replay's lesson, whose finger points the player at an earlier level's pin:
// the window that its tap brings is that level's, not Play's. The lobby fills that window in ahead while its flows run
// before her line, from its template on, as it fills Play's while it rests; once the lesson is had, Play's level's
// window is the one that comes again.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/save/user_data.h"
#include "drive/lessons_told.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "support/parts_shown.h"
#include "support/windows_made_ahead.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_window_adapter.h"

namespace {

// The replay's lesson, and the keys' that the pass tells right after it over the window that its finger opens.
constexpr const char* kReplay = "replay_level";
constexpr const char* kKeys = "key_intro";
constexpr int kReplaysLevel = 5;

struct Look {
  LangSupport language;
  Vec2 screen;

  std::string Said() const {
    return fmt::format("at {}x{} in language {}", screen.x, screen.y, static_cast<int>(language));
  }
};

class PointedLevelWindowAheadTest : public GameTest {
 protected:
  // A new player's first lobby, after level 5 won, in that look from the start, every eighth frame drawn, until the
  // replay's line shows: she taps through it as soon as it shows.
  void UntilTheReplaysLine(const Look& look) {
    for (const char* lesson : {kReplay, kKeys}) G::userData->Tutorial.ResetTutorial(LessonRecord(lesson)->type);
    Zoq::Copy()->ChangeLanguage(look.language);
    Screen::Resize(static_cast<int>(look.screen.x), static_cast<int>(look.screen.y));
    int frames = 0;
    const Connection drawing = game.afterFrame.Add([&] {
      if (++frames % 8 == 0) DrawOffscreen();
    });
    Play(fmt::format("play-to {}", kReplaysLevel + 1));
    const bool shown = game.WaitUntil(
        [] { return G::tutorialService->ActiveTutorial == kReplay && G::dialogUiFactory->DialogCountNow() > 0; });
    // The drawing counts frames on this function's stack: it ends here, before the frames that come after.
    drawing.Disconnect();
    ASSERT_TRUE(shown) << "the replay's line never showed";
  }
  // What the frames of the window that the finger's tap opens made, from its first until it has rested a second, each
  // drawn, and the level that it opened for.
  struct Opened {
    FramesMade made;
    LevelInfoData level;
  };
  Opened TapThroughToTheWindow() {
    QuickTaps taps(kReplay);
    FramesMade before;
    constexpr int kMostFrames = 3600, kFramesToRest = 60;
    for (int frame = 0; frame < kMostFrames && !G::uiRoot->PreLevelAdapterUI.IsOpen(); ++frame) {
      taps.Tap();
      before = FramesMade::SoFar();
      game.Step();
      DrawOffscreen();
    }
    EXPECT_TRUE(G::uiRoot->PreLevelAdapterUI.IsOpen()) << "the finger's tap never opened a level's window";
    for (int frame = 0; frame < kFramesToRest; ++frame) {
      game.Step();
      DrawOffscreen();
    }
    return {FramesMade::SoFar() - before, G::sagaMapService->levelInfoData};
  }
  void EndTheGame() {
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
};

// A quick player taps through the replay's line and then the pin that its finger points at: the window of that level
// opens on what its first frames draw made ahead, in the lobby's waits before her line, where it opened in a frame that
// built its template, copied it and laid out 5 texts and rasterised 9 to 18 glyphs and 14 pictures.
TEST_F(PointedLevelWindowAheadTest, TheWindowThatTheReplaysFingerBringsOpensOnWhatWasMadeAhead) {
  for (const Look& look : {Look{LangSupport::EN, {2436, 1125}}, Look{LangSupport::JA, {1218, 562}}}) {
    SCOPED_TRACE(look.Said());
    StartAt(game, kReplaysLevel);
    UntilTheReplaysLine(look);
    const std::optional<LevelInfoData> pointed = G::tutorialService->LevelPointedAtNext();
    ASSERT_TRUE(pointed) << "the replay's lesson points at no level's pin";
    const Opened opened = TapThroughToTheWindow();
    EXPECT_TRUE(opened.level.Equals(*pointed, true)) << "the window opened for another level than the pointed one";
    EXPECT_EQ(opened.made.Said(), FramesMade{}.Said());
    EndTheGame();
  }
}

// Filled ahead for the pointed level, the window opens as one copied anew as the finger's tap opens it: the same parts
// in sight, with the same texts and pictures.
TEST_F(PointedLevelWindowAheadTest, TheWindowFilledAheadForThePointedLevelShowsWhatOneCopiedAnewShows) {
  const auto shown = [&](bool ahead) {
    StartAt(game, kReplaysLevel);
    UntilTheReplaysLine({LangSupport::FR, {1218, 562}});
    if (!ahead && G::uiRoot->PreLevelAdapterUI.IfLoaded()) {
      Destroy(G::uiRoot->PreLevelAdapterUI.IfLoaded()->Owner());
      game.Step();
    }
    TapThroughToTheWindow();
    std::vector<std::string> parts = PartsShown(G::uiRoot->PreLevelAdapterUI.IfLoaded()->Owner());
    EndTheGame();
    return parts;
  };
  EXPECT_THAT(shown(true), testing::ContainerEq(shown(false)));
}

// Once the replay's lesson is had, no lesson points at a level's pin, and the window that comes is Play's level's
// again.
TEST_F(PointedLevelWindowAheadTest, OnceTheReplaysLessonIsHadPlaysLevelsWindowComes) {
  StartAt(game, kReplaysLevel);
  UntilTheReplaysLine({LangSupport::EN, {1218, 562}});
  ASSERT_EQ(G::lobbyUI->LevelWhoseWindowComesNext(), G::tutorialService->LevelPointedAtNext());
  TapThroughToTheWindow();
  ASSERT_TRUE(game.WaitUntil([] { return G::tutorialService->ActiveTutorial != kReplay; }));
  ASSERT_TRUE(G::userData->Tutorial.HasTutorial(LessonRecord(kReplay)->type, false))
      << "the replay's lesson is not had";
  EXPECT_FALSE(G::tutorialService->LevelPointedAtNext());
  LevelInfoData plays;
  ASSERT_TRUE(G::lobbyUI->GetFocusLevel(plays));
  EXPECT_EQ(G::lobbyUI->LevelWhoseWindowComesNext(), plays);
}

}  // namespace
