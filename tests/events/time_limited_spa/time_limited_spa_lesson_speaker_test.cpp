// The event spa's first lessons on its map, the intro and the daily income's, at each size: Venia stands whole on the
// screen, her feet on it, and neither she nor her words hide the stall that the income's lesson points at.
#include <gtest/gtest.h>

#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "ui/widgets/figure_portrait.h"

namespace {

bool Meet(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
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

}  // namespace
