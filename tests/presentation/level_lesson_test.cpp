// The speakers of a level's lessons stand whole on the screen, their feet on it, as in the lobby: in their places in
// the template the screen's foot cut them at the waist or the knees at every size. Each story is played where a new
// player meets it, with both speakers standing, the one who speaks and the one who listens, and her words clear of her.
// A booster's lesson, told over the window before the level as the booster unlocks, leaves that booster in sight, and
// the lessons told as a level begins stand whole in the level. Each speaker's words point their tail at her.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "support/lesson_words.h"
#include "ui/widgets/figure_portrait.h"

namespace {

struct LevelLesson {
  const char* name;
  const char* reach;  // the driver's lines, from a fresh folder, up to the lesson's first words
  int width, height;
  LangSupport language;
  int speakers = 2;
  // A lesson asked for over the window before a level, as a booster unlocks, or as a level begins: none for a level's
  // own story.
  std::optional<TutorialType> tutorial;
  bool asTheLevelBegins = false;
};

constexpr const char* kWelcome = "start-at 1\nuntil LevelIntro\nwait 1\ntap LevelIntro";
constexpr const char* kPatience = "start-at 1\nplay-to 5\nuntil LevelIntro\nwait 1\ntap LevelIntro";
constexpr const char* kQuickShoes = "start-at 11\nuntil playButton\nwait 3";
constexpr const char* kDoubleCash = "start-at 18\nuntil playButton\nwait 3";
constexpr const char* kFreeze = "start-at 27\nuntil playButton\nwait 3";
constexpr const char* kHappiness = "start-at 32\nuntil playButton\nwait 3";

// Each story at the three sizes, the languages turning with them.
const LevelLesson kLessons[] = {
    {"Welcome", kWelcome, 2436, 1125, LangSupport::EN},
    {"Welcome", kWelcome, 1218, 562, LangSupport::FR},
    {"Welcome", kWelcome, 1024, 768, LangSupport::JA},
    {"Patience", kPatience, 2436, 1125, LangSupport::JA},
    {"Patience", kPatience, 1218, 562, LangSupport::EN},
    {"Patience", kPatience, 1024, 768, LangSupport::FR},
    {"QuickShoes", kQuickShoes, 2436, 1125, LangSupport::FR, 1, TutorialType::BoosterQuickShoes},
    {"QuickShoes", kQuickShoes, 1218, 562, LangSupport::JA, 1, TutorialType::BoosterQuickShoes},
    {"DoubleCash", kDoubleCash, 1024, 768, LangSupport::EN, 1, TutorialType::BoosterDoubleCash},
    {"Freeze", kFreeze, 2436, 1125, LangSupport::JA, 1, TutorialType::HelperFreeze, true},
    {"Freeze", kFreeze, 1218, 562, LangSupport::FR, 1, TutorialType::HelperFreeze, true},
    {"Happiness", kHappiness, 1024, 768, LangSupport::EN, 1, TutorialType::HappinessControl, true},
};

bool Meet(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string RectText(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

class LessonsInALevel : public GameTest, public testing::WithParamInterface<LevelLesson> {
 protected:
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
};

TEST_P(LessonsInALevel, EachSpeakerStandsWholeOnTheScreenClearOfTheWords) {
  const LevelLesson& lesson = GetParam();
  Play(lesson.reach);
  Zoq::Copy()->ChangeLanguage(lesson.language, false);
  Screen::Resize(lesson.width, lesson.height);
  std::optional<Task<bool>> lessons;
  if (lesson.tutorial) G::userData->Tutorial.ResetTutorial(*lesson.tutorial);
  if (lesson.asTheLevelBegins) {
    G::userData->Stats.HasUsedHelperFreezeOnce = false;
    Play(
        "tap playButton\nuntil PreLevelWindowAdapter\ntap PreLevelWindowAdapter/playButton\nuntil LevelIntro\nwait 1\n"
        "tap LevelIntro");
  } else if (lesson.tutorial) {
    Play("tap playButton\nuntil Classic/playButton\nwait 1");
    lessons = G::tutorialService->StartTutorial();
  }
  Play("until Dialog\nwait 1.5");
  if (const char* folder = std::getenv("SPA_TEST_PICTURES"))
    Play(fmt::format("shot {}/level_lesson_{}_{}x{}_{}.png", folder, lesson.name, lesson.width, lesson.height,
                     static_cast<int>(lesson.language)));
  const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
  ASSERT_TRUE(dialog);
  Ref<SceneObject> box;
  for (const auto& text : dialog->GetComponentsInChildren<Text>()) {
    if (text->Owner()->name == "Line" && text->Owner()->ActiveInHierarchy()) box = text->Owner()->Parent();
  }
  const std::optional<Rect> words = box ? ScreenSpace::VisibleRectOf(box) : std::nullopt;
  ASSERT_TRUE(words) << "the lesson speaks";
  int figures = 0, speaking = 0;
  for (const auto& figure : dialog->GetComponentsInChildren<FigurePortrait>()) {
    if (!figure->Owner()->ActiveInHierarchy() || !figure->IsShowing()) continue;
    ++figures;
    const std::optional<Rect> drawn = figure->DrawnRect();
    ASSERT_TRUE(drawn);
    const std::string where = fmt::format("{} at {}x{} in language {}: her figure at {}", lesson.name, lesson.width,
                                          lesson.height, static_cast<int>(lesson.language), RectText(*drawn));
    EXPECT_TRUE(drawn->min.x >= 0 && drawn->min.y > -1 && drawn->max.x <= lesson.width && drawn->max.y <= lesson.height)
        << "leaves the screen, " << where;
    // Her words keep clear of her, their tail pointing at her; the one who listens stands dimmed behind them.
    if (!figure->Owner()->IsChildOf(box->Parent())) continue;
    ++speaking;
    EXPECT_FALSE(Meet(*drawn, *words)) << "hides the words at " << RectText(*words) << ", " << where;
    const std::string tail = LessonWords::TailMissesHer(box, *drawn);
    EXPECT_TRUE(tail.empty()) << tail << ", " << where;
  }
  EXPECT_EQ(figures, lesson.speakers) << "the one who speaks, and in a story the one who listens";
  EXPECT_EQ(speaking, 1);
  // Nor do she and her words hide the booster that the lesson is about to point at. In a level the bar of helpers is
  // hidden while she speaks, and the finger comes once she is gone.
  if (!lesson.tutorial || lesson.asTheLevelBegins) return;
  ASSERT_TRUE(G::dialogUiFactory->KeepClearOf) << "the lesson knows what it will point at";
  const std::optional<Rect> target = OnScreen::RectOf(G::dialogUiFactory->KeepClearOf);
  ASSERT_TRUE(target);
  EXPECT_FALSE(Meet(*target, *words)) << "the words at " << RectText(*words) << " hide " << RectText(*target);
  for (const auto& figure : dialog->GetComponentsInChildren<FigurePortrait>()) {
    if (figure->Owner()->ActiveInHierarchy() && figure->IsShowing())
      EXPECT_FALSE(Meet(*target, *figure->DrawnRect())) << "her figure hides what she points at, " << RectText(*target);
  }
}

INSTANTIATE_TEST_SUITE_P(Stories, LessonsInALevel, testing::ValuesIn(kLessons),
                         [](const testing::TestParamInfo<LevelLesson>& info) {
                           return fmt::format("{}_{}x{}", info.param.name, info.param.width, info.param.height);
                         });

}  // namespace
