// While a window rests, the first line of each lesson that may yet be told over it is staged ahead, so that the line's
// first frame takes the places found then for her figure, her words and the hint, where it asks the very same: it
// stands all that the dialog draws exactly where a frame that looked for them afresh stands it, and draws the same
// picture. A frame that asks anything else, as on a screen of another size or in another language than the one
// rested in, looks afresh.
#include <gtest/gtest.h>

#include <functional>

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/dialog/lesson_placement.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"

namespace {

// What the line's first frame drew where, its picture, and how many of its searches took an answer found ahead.
struct FirstFrame {
  std::vector<Rect> drawn;
  std::vector<uint32_t> picture;
  uint64_t taken = 0;
};

// What happens between the rest and the line.
enum class Then { Nothing, Forget, Resize, ChangeLanguage };

struct Row {
  const char* lesson;
  int level;
  std::function<void()> open;
  Vec2 screen;
  LangSupport language;
};

class FirstFramesAheadTest : public GameTest {
 protected:
  ~FirstFramesAheadTest() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  // The window open and at rest on that screen and in that language, and then the lesson told from its first line,
  // as what calls for it does within a frame.
  FirstFrame TellTheLine(const Row& row, Then then) {
    StartAt(game, row.level);
    Play("until playButton\nwait 3");
    const auto& all = G::dbService->tutorialActions;
    const auto record = std::ranges::find_if(all, [&](const auto& r) { return r && r->tutorial == row.lesson; });
    if (record == all.end()) throw std::runtime_error(fmt::format("no lesson {}", row.lesson));
    row.open();
    G::userData->Tutorial.ResetTutorial((*record)->type);
    Zoq::Copy()->ChangeLanguage(row.language);
    Screen::Resize(static_cast<int>(row.screen.x), static_cast<int>(row.screen.y));
    Play("wait 3");
    switch (then) {
      case Then::Nothing: break;
      case Then::Forget: LessonPlacement::Ahead::Forget(); break;
      case Then::Resize: Screen::Resize(static_cast<int>(row.screen.x) + 2, static_cast<int>(row.screen.y)); break;
      case Then::ChangeLanguage:
        Zoq::Copy()->ChangeLanguage(row.language == LangSupport::FR ? LangSupport::EN : LangSupport::FR);
        break;
    }
    const auto& steps = (*record)->events;
    const auto line =
        std::ranges::find_if(steps, [](const auto& step) { return bool(step.template As<DialogEvent>()); });
    const uint64_t takenBefore = LessonPlacement::Ahead::Taken();
    std::optional<Task<int>> told;
    Post([&] { told = G::tutorialService->ShowTutorial(*record, {}, line - steps.begin()); });
    game.Step();
    FirstFrame first{{}, TakeScreenshot().pixels, LessonPlacement::Ahead::Taken() - takenBefore};
    for (const Ref<Graphic>& graphic : G::dialogUiFactory->Owner()->GetComponentsInChildren<Graphic>()) {
      if (ScreenSpace::IsVisible(graphic->Owner())) first.drawn.push_back(ScreenSpace::RectOf(graphic->Owner()));
    }
    return first;
  }
};

TEST_F(FirstFramesAheadTest, ALinesFirstFrameTakesThePlacesFoundAheadOnlyForTheVeryQuestion) {
  const auto spaPass = [this] {
    F::OpenSpaPass();
    Play("until SpaPassWindow\nwait 1");
  };
  const auto upgradeScreen = [this] {
    G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
    Play("tap playButton\nuntil UpgradeScreen/playButton\nwait 2");
  };
  // Whose reading is kept while the heroine's bust on it moves; the lesson points at a booster's slot on it.
  const auto levelWindow = [this] { Play("tap playButton\nuntil Classic/playButton\nwait 1"); };
  const Row rows[] = {
      {"spa_pass_intro", 140, spaPass, {2436, 1125}, LangSupport::EN},
      {"pre_level_upgrade_intro", 12, upgradeScreen, {1218, 562}, LangSupport::JA},
      {"booster_quick_shoes", 12, levelWindow, {1218, 562}, LangSupport::FR},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lesson);
    const FirstFrame afresh = TellTheLine(row, Then::Forget);
    ASSERT_FALSE(afresh.drawn.empty());
    EXPECT_EQ(afresh.taken, 0u);
    const FirstFrame ahead = TellTheLine(row, Then::Nothing);
    EXPECT_GE(ahead.taken, 1u) << "her searches took what was found ahead";
    EXPECT_EQ(ahead.drawn, afresh.drawn) << "and stood the dialog where a search afresh stands it";
    EXPECT_TRUE(ahead.picture == afresh.picture) << "and the frame drew the very same picture";
    EXPECT_EQ(TellTheLine(row, Then::Resize).taken, 0u) << "on a screen two pixels wider";
    EXPECT_EQ(TellTheLine(row, Then::ChangeLanguage).taken, 0u) << "in another language";
  }
}

}  // namespace
