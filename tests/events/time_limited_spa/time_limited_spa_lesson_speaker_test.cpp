// The event spa's first lessons on its map, the intro and the daily income's, at each size: Venia stands whole on the
// screen, her feet on it, and neither she nor her words hide the stall that the income's lesson points at, nor the
// event spa's house that the intro welcomes the player to, which she once stood over; and the intro's words over the
// window before the first level stand beside their speaker.
#include <gtest/gtest.h>

#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "support/lesson_words.h"
#include "ui/widgets/figure_portrait.h"
#include "ui/widgets/lesson_subject.h"

namespace {

bool Meet(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string RectText(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// The box whose line shows.
Ref<SceneObject> SpeakingBox() {
  const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
  if (!dialog) return nullptr;
  for (const auto& text : dialog->GetComponentsInChildren<Text>()) {
    if (text->Owner()->name == "Line" && text->Owner()->ActiveInHierarchy()) return text->Owner()->Parent();
  }
  return nullptr;
}

// All that her words draw, their tail and the plate of her name too.
std::optional<Rect> DrawnRect(const Ref<SceneObject>& box) {
  std::optional<Rect> around;
  if (!box) return around;
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    const auto shown = ScreenSpace::VisibleRectOf(graphic->Owner());
    if (!shown) continue;
    around = around ? Rect{glm::min(around->min, shown->min), glm::max(around->max, shown->max)} : *shown;
  }
  return around;
}

class TlsLessonSpeaker : public TimeLimitedSpaTest {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  // The lesson speaking now, at each size.
  void StandsWhole(const std::string& lesson) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, {1218, 562}, {1024, 768}}) {
      Screen::Resize(width, height);
      Play("wait 0.5");
      const std::string where = fmt::format("{} at {}x{}", lesson, width, height);
      Picture(fmt::format("tls_lesson_{}_{}x{}", lesson, width, height));
      const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
      ASSERT_TRUE(dialog) << where;
      std::optional<Rect> words;
      for (const auto& text : dialog->GetComponentsInChildren<Text>()) {
        if (text->Owner()->name == "Line" && text->Owner()->ActiveInHierarchy()) {
          EXPECT_TRUE(SeesWhole(text->Owner()->Parent())) << "her words leave the screen, " << where;
          words = ScreenSpace::VisibleRectOf(text->Owner()->Parent());
        }
      }
      ASSERT_TRUE(words) << where;
      const auto target =
          G::dialogUiFactory->KeepClearOf ? OnScreen::RectOf(G::dialogUiFactory->KeepClearOf) : std::nullopt;
      if (target) EXPECT_FALSE(Meet(*target, *words)) << "her words hide what she points at, " << where;
      std::vector<Rect> toldOf;
      for (const auto& subject : LessonSubject::Active()) {
        if (const auto shown = ScreenSpace::VisibleRectOf(subject->Owner())) toldOf.push_back(*shown);
      }
      if (lesson == "intro") EXPECT_FALSE(toldOf.empty()) << "the event spa's house shows, " << where;
      for (const Rect& told : toldOf) {
        EXPECT_FALSE(Meet(told, *words)) << "her words at " << RectText(*words) << " hide what she tells of at "
                                         << RectText(told) << ", " << where;
      }
      int figures = 0;
      for (const auto& figure : dialog->GetComponentsInChildren<FigurePortrait>()) {
        if (!figure->Owner()->ActiveInHierarchy() || !figure->IsShowing()) continue;
        ++figures;
        const std::optional<Rect> drawn = figure->DrawnRect();
        ASSERT_TRUE(drawn) << where;
        EXPECT_TRUE(drawn->min.x >= 0 && drawn->min.y > -1 && drawn->max.x <= width && drawn->max.y <= height)
            << "her figure leaves the screen at " << drawn->min.x << "," << drawn->min.y << " to " << drawn->max.x
            << "," << drawn->max.y << ", " << where;
        if (target) EXPECT_FALSE(Meet(*target, *drawn)) << "her figure hides what she points at, " << where;
        for (const Rect& told : toldOf) {
          EXPECT_FALSE(Meet(told, *drawn)) << "her figure at " << RectText(*drawn) << " hides what she tells of at "
                                           << RectText(told) << ", " << where;
        }
      }
      EXPECT_EQ(figures, 1) << where;
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Play("wait 0.5");
  }
};

TEST_F(TlsLessonSpeaker, TheIntroStandsWholeAtEachSize) {
  StartAt(kUnlockedLevel);
  EnterEvent(/*withLessons=*/true);
  Play("until Dialog\nwait 1");
  StandsWhole("intro");
}

// On the first day that the stall pays, at a later level, the lesson points at the stall.
TEST_F(TlsLessonSpeaker, TheDailyIncomesLessonStandsWholeAtEachSize) {
  StartAt(kUnlockedLevel);
  TimeLimitedSpaData& saved = Saved();
  saved.currentLevel = saved.maxReachedLevel = 11;
  saved.chestClaimedId = 10 / G::timeLimitedSpaManager->levelMilestoneCheckpoint;
  saved.hasShownFTUEIntro = true;
  saved.hasShownFTUEDailyIncome = false;
  EnterEvent(/*withLessons=*/true);
  Play("until Dialog\nwait 1");
  StandsWhole("daily_income");
}

// The intro goes on over the window before the first level, once the player has tapped its pin: her words stand
// beside her, where they once stood at the lower left, far from her at the right, with their tail pointing at Play.
// Their tail points at her, and neither they, she nor the hint to tap hide the window's buttons.
TEST_F(TlsLessonSpeaker, TheLessonOverTheWindowBeforeALevelSpeaksBesideHer) {
  StartAt(kUnlockedLevel);
  EnterEvent(/*withLessons=*/true);
  Play("until Dialog\nwait 1");
  // Through the intro's words to the pin it asks the player to tap, a few lines at most.
  for (int step = 0; step < 12 && !Sees("TimeLimitedSpaPreLevelPopup"); ++step) {
    if (Sees("Dialog")) {
      Play("tap Dialog\nwait 1");
    } else {
      Play("until tlsSagaMapWindow/Level1\nwait 1\ntap tlsSagaMapWindow/Level1\nwait 1");
    }
  }
  ASSERT_TRUE(Sees("TimeLimitedSpaPreLevelPopup"));
  Play("until Dialog\nuntil tapToContinue\nwait 0.5");
  for (const auto& [width, height] : {std::pair{2436, 1125}, {1218, 562}, {1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    const std::string where = fmt::format("at {}x{}", width, height);
    Picture(fmt::format("tls_lesson_over_the_window_{}x{}", width, height));
    const std::optional<Rect> words = DrawnRect(SpeakingBox());
    const std::vector<Ref<FigurePortrait>> figures = LessonWords::ShownFigures();
    ASSERT_TRUE(words) << where;
    ASSERT_EQ(figures.size(), 1u) << where;
    const Rect her = *figures[0]->DrawnRect();
    EXPECT_FALSE(Meet(her, *words)) << "her figure hides her words, " << where;
    const float gap = std::max(her.min.x - words->max.x, words->min.x - her.max.x);
    EXPECT_LT(gap, her.Width()) << "her words stand far from her, " << RectText(*words) << " and " << RectText(her)
                                << ", " << where;
    EXPECT_TRUE(words->Center().y > her.min.y && words->Center().y < her.max.y)
        << "her words stand above or below her, " << RectText(*words) << " and " << RectText(her) << ", " << where;
    const std::string tail = LessonWords::TailMissesHer(SpeakingBox(), her);
    EXPECT_TRUE(tail.empty()) << tail << ", " << where;
    const std::optional<Rect> hint = LessonWords::HintToTap();
    ASSERT_TRUE(hint) << where;
    const Ref<SceneObject> window = OnScreen::Find("TimeLimitedSpaPreLevelPopup");
    ASSERT_TRUE(window && Sees("TimeLimitedSpaPreLevelPopup/btnPlay")) << where;
    for (const auto& button : window->GetComponentsInChildren<Button>()) {
      const std::optional<Rect> shown = ScreenSpace::VisibleRectOf(button->Owner());
      if (!shown || shown->Width() >= width / 2.0f) continue;
      for (const auto& [who, rect] : {std::pair{"her words", *words}, {"her figure", her}, {"the hint", *hint}}) {
        EXPECT_FALSE(Meet(rect, *shown)) << who << " at " << RectText(rect) << " hide " << button->Owner()->name
                                         << " at " << RectText(*shown) << ", " << where;
      }
    }
  }
}

}  // namespace
