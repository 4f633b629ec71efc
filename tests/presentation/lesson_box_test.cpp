// A lesson's words keep clear of what the lesson is about to point at only by rising when they would cover it: the box
// that speaks at the foot of the lobby, below the counters of the top row that the lesson points at, stays where it
// stands, whole on the screen, rather than rising over them and past the screen's top. It stands clear of the lobby's
// Play button beside it, whose label it once half hid in French and Japanese.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "ui/lobby/lobby_ui.h"

namespace {

struct Look {
  int width, height;
  LangSupport language;
};

class LessonBoxBelowTheTopRow : public GameTest, public testing::WithParamInterface<Look> {
 protected:
  // The box that speaks: the one whose line is shown.
  static Ref<SceneObject> Speaking() {
    const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
    if (!dialog) return nullptr;
    for (const auto& text : dialog->GetComponentsInChildren<Text>()) {
      if (text->Owner()->name == "Line") return text->Owner()->Parent();
    }
    return nullptr;
  }
  static std::optional<Rect> SpeakingBox() { return OnScreen::RectOf(Speaking()); }
};

// The map's first spa not claimed yet: the lobby's pass tells of the cash the spa earns, then points at its counter in
// the top row, in the column of the words.
TEST_P(LessonBoxBelowTheTopRow, TheWordsStayWholeOnTheScreenWhereTheyStand) {
  const Look look = GetParam();
  Play("start-at 40\nuntil playButton\nwait 3");
  G::userData->Tutorial.ResetTutorial(TutorialType::NewCurrency);
  G::userData->Progress.SageLocationClaimedId = 0;
  ASSERT_FALSE(G::sagaMapService->IsCurrentMapFirstSpaClaimed());
  Zoq::Copy()->ChangeLanguage(look.language);
  Screen::Resize(look.width, look.height);
  Play("wait 1");
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  Play("until Dialog\nwait 1");
  if (const char* folder = std::getenv("SPA_TEST_PICTURES")) {
    Play(fmt::format("shot {}/cash_lesson_{}x{}_{}.png", folder, look.width, look.height,
                     static_cast<int>(look.language)));
  }
  ASSERT_TRUE(G::dialogUiFactory->KeepClearOf) << "the words know what the lesson will point at";
  const std::optional<Rect> counter = OnScreen::RectOf(G::dialogUiFactory->KeepClearOf);
  const std::optional<Rect> box = SpeakingBox();
  ASSERT_TRUE(counter && box);
  const std::string where =
      fmt::format("at {}x{} in language {}: box {},{} to {},{}, counter {},{} to {},{}", look.width, look.height,
                  static_cast<int>(look.language), box->min.x, box->min.y, box->max.x, box->max.y, counter->min.x,
                  counter->min.y, counter->max.x, counter->max.y);
  EXPECT_TRUE(SeesWhole(Speaking())) << "the words leave the screen " << where;

  // Where the box stands with nothing to keep clear of: below the counter, in its column, and it has not moved from
  // there.
  G::dialogUiFactory->KeepClearOf = nullptr;
  Play("wait 0.1");
  const std::optional<Rect> unaimed = SpeakingBox();
  ASSERT_TRUE(unaimed);
  EXPECT_TRUE(unaimed->min.x < counter->max.x && counter->min.x < unaimed->max.x && unaimed->max.y < counter->min.y)
      << "the counter stands over the words, in their column, " << where;
  EXPECT_EQ(box->min.y, unaimed->min.y) << "the words rose " << where;

  // Nor do they cover the label of the Play button beside them.
  const std::optional<Rect> play = OnScreen::RectOf(G::lobbyUI->PlayButtonObject());
  ASSERT_TRUE(play);
  EXPECT_FALSE(box->min.x < play->max.x && play->min.x < box->max.x && box->min.y < play->max.y &&
               play->min.y < box->max.y)
      << "the words cover the Play button " << where << ", Play " << play->min.x << "," << play->min.y << " to "
      << play->max.x << "," << play->max.y;
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LessonBoxBelowTheTopRow,
                         testing::Values(Look{2436, 1125, LangSupport::EN}, Look{1218, 562, LangSupport::FR},
                                         Look{1024, 768, LangSupport::JA}));

}  // namespace
