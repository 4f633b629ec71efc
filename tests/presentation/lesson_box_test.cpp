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
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/figure_portrait.h"

namespace {

struct Look {
  int width, height;
  LangSupport language;
};

// The box that speaks: the one whose line is shown.
Ref<SceneObject> Speaking() {
  const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
  if (!dialog) return nullptr;
  for (const auto& text : dialog->GetComponentsInChildren<Text>()) {
    if (text->Owner()->name == "Line") return text->Owner()->Parent();
  }
  return nullptr;
}

std::optional<Rect> SpeakingBox() { return OnScreen::RectOf(Speaking()); }

class LessonBoxBelowTheTopRow : public GameTest, public testing::WithParamInterface<Look> {};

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

// The first lobby of a new player, on the way to level 6: Venia tells of the stars a level replayed gives. Her figure
// stands at the foot of the screen, where the Map button and the pill of the next spa are, and her words beside her,
// over the path of pins; neither may hide those, the pin of the level to play or the hand that points at it.
class LessonInTheFirstLobby : public GameTest, public testing::WithParamInterface<Look> {
 protected:
  static std::vector<Ref<FigurePortrait>> ShownFigures() {
    std::vector<Ref<FigurePortrait>> figures;
    if (const Ref<SceneObject> dialog = OnScreen::Find("Dialog")) {
      for (const auto& figure : dialog->GetComponentsInChildren<FigurePortrait>()) {
        if (figure->Owner()->ActiveInHierarchy() && figure->IsShowing()) figures.push_back(figure);
      }
    }
    return figures;
  }
};

std::string RectText(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool RectsMeet(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_P(LessonInTheFirstLobby, TheSpeakerAndHerWordsLeaveTheMapButtonTheNextSpaAndTheLevelToPlayInSight) {
  const Look look = GetParam();
  Play("start-at 6\nuntil playButton\nwait 3");
  G::userData->Tutorial.ResetTutorial(TutorialType::ReplayLevel);
  Zoq::Copy()->ChangeLanguage(look.language);
  Screen::Resize(look.width, look.height);
  Play("wait 1");
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  Play("until Dialog\nwait 1");
  if (const char* folder = std::getenv("SPA_TEST_PICTURES")) {
    Play(fmt::format("shot {}/first_lobby_lesson_{}x{}_{}.png", folder, look.width, look.height,
                     static_cast<int>(look.language)));
  }
  const std::vector<Ref<FigurePortrait>> figures = ShownFigures();
  ASSERT_EQ(figures.size(), 1u) << "Venia stands beside her words";
  // All of her that is drawn, her legs too, which reach below her portrait's frame.
  const std::optional<Rect> figure = figures[0]->DrawnRect();
  const std::optional<Rect> box = SpeakingBox();
  ASSERT_TRUE(figure && box);
  EXPECT_TRUE(figure->min.x >= 0 && figure->max.x <= look.width && figure->max.y <= look.height)
      << "her figure leaves the screen at " << RectText(*figure);
  const std::optional<float> topRow = G::lobbyUI->TopRowFoot();
  ASSERT_TRUE(topRow);
  for (const auto& part : G::lobbyUI->TopRowParts()) {
    const std::optional<Rect> shown = OnScreen::RectOf(part);
    if (shown)
      EXPECT_FALSE(RectsMeet(*figure, *shown)) << "her figure at " << RectText(*figure) << " hides the top row's "
                                               << part->name << " at " << RectText(*shown);
  }
  EXPECT_TRUE(SeesWhole(Speaking())) << "her words leave the screen";

  const Ref<SagaMapLevelView> pin = G::sagaMapWindow->GetLevelView(1, 6);
  ASSERT_TRUE(pin);
  const std::pair<const char*, Ref<SceneObject>> kept[] = {
      {"the Map button", OnScreen::Find("sagaMapButtonRoot")},
      {"the pill of the next spa", OnScreen::Find("nextSpaUnlock")},
      {"the pin of level 6", pin->current},
      {"the hand over it", pin->pointer.Get()},
  };
  for (const auto& [what, object] : kept) {
    const std::optional<Rect> shown = OnScreen::RectOf(object);
    ASSERT_TRUE(shown) << what << " shows";
    const std::string where = fmt::format("at {}x{} in language {}: {} at {}", look.width, look.height,
                                          static_cast<int>(look.language), what, RectText(*shown));
    EXPECT_FALSE(RectsMeet(*figure, *shown)) << "her figure at " << RectText(*figure) << " hides " << where;
    EXPECT_FALSE(RectsMeet(*box, *shown)) << "her words at " << RectText(*box) << " hide " << where;
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LessonInTheFirstLobby,
                         testing::Values(Look{2436, 1125, LangSupport::EN}, Look{2436, 1125, LangSupport::FR},
                                         Look{2436, 1125, LangSupport::JA}, Look{1218, 562, LangSupport::EN},
                                         Look{1218, 562, LangSupport::FR}, Look{1218, 562, LangSupport::JA},
                                         Look{1024, 768, LangSupport::EN}, Look{1024, 768, LangSupport::FR},
                                         Look{1024, 768, LangSupport::JA}));
