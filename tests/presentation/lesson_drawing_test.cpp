// A software rasteriser compiles a shader of its own the first time that it draws with a state, in the frame that
// draws it: 0.2 to 5 ms of the main thread with its cache of them on disk, and 4 to 40 ms on a machine that has none.
// A lesson's line draws with no state that the window or the lobby behind it did not draw with as it rested.
#include "app/g.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/host/screenshot.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "support/lesson_at_level.h"

namespace {

class LessonDrawingTest : public GameTest {
 protected:
  // The states that the line's frames, drawn as a player's game draws every frame, first drew with, from her line's
  // start until the hint has shown half a second.
  int StatesFirstMetByTheLine(const Ref<TutorialActions>& lesson) {
    const Connection drawn = game.afterFrame.Add([] { DrawOffscreen(); });
    std::optional<Task<int>> told;
    Post([&] { told = G::tutorialService->ShowTutorial(lesson, {}, FirstLineStep(*lesson)); });
    Play("until Dialog\nuntil tapToContinue\nwait 0.5");
    drawn.Disconnect();
    return TakeOffscreenStatesFirstMet();
  }
};

TEST_F(LessonDrawingTest, ALineDrawsWithNoStateThatTheScreenBehindItDidNot) {
  const LessonAtLevel rows[] = {
      {"key_intro", 6, "tap playButton\nuntil Classic/playButton\nwait 1"},
      {"pre_level_upgrade_intro", 12, "tap playButton\nuntil UpgradeScreen/playButton\nwait 1"},
      {"collection_book_vip_invite", 30, "tap playButton\nuntil Classic/playButton\nwait 1"},
      {"upgrade_intro", 8, "wait 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(fmt::format("{} at level {}", row.lesson, row.level));
    StartAt(game, row.level);
    G::gameConfig->abTestConfig.preLevelUpgradeFlag =
        std::string_view(row.open).find("UpgradeScreen") != std::string_view::npos;
    Play("until playButton\nwait 2");
    Play(row.open);
    const Ref<TutorialActions>& lesson = LessonNamed(row.lesson);
    G::userData->Tutorial.ResetTutorial(lesson->type);
    // What the screen behind draws at rest, as the frames before her line drew it, and nothing else.
    ForgetOffscreenStatesMet();
    for (int frame = 0; frame < 3; ++frame) {
      Play("wait 0.1");
      DrawOffscreen();
    }
    TakeOffscreenStatesFirstMet();
    EXPECT_EQ(StatesFirstMetByTheLine(lesson), 0);
  }
}

}  // namespace
