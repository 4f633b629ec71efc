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
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/dialog/lesson_placement.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "support/lesson_words.h"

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

// On a new player's road the lobby's pass tells the booster reminder, whose finger waits for the window before a level;
// the player taps Play, and a quick moment after the finger shows on the slot, taps it, and the pass tells the quick
// shoes' lesson over the window: her line's first frames lay out none of her words and rasterise none of their glyphs,
// which the rests before it made.
TEST_F(FirstFramesAheadTest, OnAPlayersRoadTheQuickShoesLineFindsItsWordsMade) {
  constexpr int kQuickTapFrames = 18, kFramesToTell = 600, kFirstFrames = 3;
  // Level 11 won, where both lessons' rule holds.
  StartAt(game, 11);
  Play("until playButton\nwait 3");
  for (const TutorialType lesson : {TutorialType::BoosterReminder, TutorialType::BoosterQuickShoes})
    G::userData->Tutorial.ResetTutorial(lesson);
  // What a new player holds by then, which the made-up save does not.
  G::userData->Currencies.BoostAssistantSpeed = 2;
  // Drawn as a player's game draws every frame: its drawing lays out the texts and rasterises the glyphs it lacks.
  DrawOffscreen();
  const Connection drawing = game.afterFrame.Add([] { DrawOffscreen(); });
  Play("wait 1");
  std::optional<Task<bool>> pass;
  Post([&] { pass = G::tutorialService->StartTutorial(); });
  Play("tap playButton");
  int pointedFor = 0;
  // Counted from before the frame in which the pass begins the lesson, its first.
  int64_t layoutsBefore = 0, glyphsBefore = 0;
  for (int frame = 0; G::tutorialService->ActiveTutorial != "booster_quick_shoes"; ++frame) {
    ASSERT_LT(frame, kFramesToTell) << "the pass never told the quick shoes after the reminder";
    std::optional<Vec2> pointed;
    for (const Ref<TutorialHighlightUI>& overlay : Scene::FindAll<TutorialHighlightUI>()) {
      if (!overlay->Owner()->ActiveInHierarchy()) continue;
      for (const Ref<SceneObject>& cutOut : overlay->Highlights()) {
        if (const auto rect = OnScreen::RectOf(cutOut)) pointed = rect->Center();
      }
    }
    if (pointed && ++pointedFor == kQuickTapFrames) {
      Input::InjectPointerDown(*pointed);
      Input::InjectPointerUp(*pointed);
    }
    layoutsBefore = TextLayoutsBuilt();
    glyphsBefore = GlyphsRasterised();
    game.Step();
  }
  EXPECT_GE(pointedFor, kQuickTapFrames) << "her line came before the reminder's finger was tapped";
  for (int frame = 1; frame < kFirstFrames; ++frame) game.Step();
  EXPECT_FALSE(LessonWords::LineShown().empty());
  EXPECT_EQ(TextLayoutsBuilt() - layoutsBefore, 0) << "her line's first frames laid out text";
  EXPECT_EQ(GlyphsRasterised() - glyphsBefore, 0) << "her line's first frames rasterised glyphs";
}

}  // namespace
