// A lesson's words keep clear of what the lesson is about to point at only by rising when they would cover it: the box
// that speaks at the foot of the lobby, below the counters of the top row that the lesson points at, stays where it
// stands, whole on the screen, rather than rising over them and past the screen's top. It stands clear of the lobby's
// Play button beside it, whose label it once half hid in French and Japanese. Every lesson that the lobby tells with
// its speaker leaves in sight, at each size, what it points at and what the lobby's lessons ask the player to tap.
#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/lessons_met.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "support/lesson_words.h"
#include "support/road_looks.h"
#include "support/what_windows_show.h"
#include "ui/alerts/fade_screen.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/figure_portrait.h"

namespace {

struct Look {
  int width, height;
  LangSupport language;
};

// Each of the three sizes in each of the three languages.
std::vector<Look> EachLook() {
  std::vector<Look> looks;
  for (const auto& [width, height] : {std::pair{2436, 1125}, {1218, 562}, {1024, 768}}) {
    for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA})
      looks.push_back({width, height, language});
  }
  return looks;
}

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

// All that an object draws, pictures and texts, leaving out its empty room and the soft light a badge spreads.
std::optional<Rect> DrawnRect(const Ref<SceneObject>& object) {
  std::optional<Rect> around;
  if (!object) return around;
  for (const auto& graphic : object->GetComponentsInChildren<Graphic>()) {
    const auto image = dynamic_cast<const Image*>(graphic.Get());
    if (image && image->sprite && (image->sprite->name == "kit_glow" || image->sprite->name == "kit_rays")) continue;
    if (!ScreenSpace::IsVisible(graphic->Owner())) continue;
    // Whole, where the screen's edge cuts it too.
    const Rect shown = ScreenSpace::RectOf(graphic->Owner());
    around = around ? Rect{glm::min(around->min, shown.min), glm::max(around->max, shown.max)} : shown;
  }
  return around;
}

// The lobby's controls and badges, each with its caption, its countdown and the pill that tells the level that opens
// it: what the player taps or reads, which a lesson's words must leave in sight.
std::vector<std::pair<std::string, Rect>> LobbyControls() {
  std::vector<Ref<SceneObject>> controls;
  const auto childrenOf = [&](std::string_view name) {
    if (const Ref<SceneObject> parent = OnScreen::Find(name))
      std::ranges::copy(parent->Children(), std::back_inserter(controls));
  };
  childrenOf("TopBar");
  for (const char* button :
       {"DailyButton", "CardsButton", "FriendsButton", "TeamButton", "endlessLevelHUD", "temporaryNoAdsDurationRoot"})
    controls.push_back(OnScreen::Find(button));
  childrenOf("Buttons");
  // The collection book's button and the card of its announcement stand apart in the bottom row, the card beside the
  // button: each counts as it is drawn, not the stretch between them, where her figure may stand over the map.
  if (const auto book = std::ranges::find_if(
          controls, [](const Ref<SceneObject>& control) { return control && control->name == "BookButton"; });
      book != controls.end() && G::lobbyUI && G::lobbyUI->collectionBookHud) {
    controls.erase(book);
    std::ranges::copy(G::lobbyUI->collectionBookHud->Owner()->Children(), std::back_inserter(controls));
  }
  for (const char* panel :
       {"leftSideHorizontalPanel", "leftSideVerticalPanel", "rightSideHorizontalPanel", "rightSideVerticalPanel"})
    childrenOf(panel);
  std::vector<std::pair<std::string, Rect>> drawn;
  for (const Ref<SceneObject>& control : controls) {
    if (const auto rect = DrawnRect(control)) drawn.emplace_back(control->name, *rect);
  }
  return drawn;
}

std::string RectText(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool RectsMeet(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A lesson of the lobby told on a device of one look: its screen and its language.
class LobbyLessonTest : public GameTest {
 protected:
  // The lobby before that level as a new player's game shows it: a player who played that far has watched an advert
  // and been offered their removal, where a start there left them unwatched and her words once stood over the picture
  // above pin 18 and, in Japanese, her figure over the wheel's caption.
  void StartBefore(int level, bool afterLeavingTheLevel = false, MadeUpSave save = {}) {
    save.advertsWatched = true;
    StartAt(game, level, save);
    if (afterLeavingTheLevel) Play(kLeaveTheLevel);
    Play("until playButton\nwait 3");
  }
  void TakeTheLook(const Look& look) {
    Zoq::Copy()->ChangeLanguage(look.language);
    Screen::Resize(look.width, look.height);
    Play("wait 1");
  }
  // How many layouts of her words' text a frame at that width makes, the box put back as it was after.
  static int64_t LayoutsAtTheWidth(const Ref<SceneObject>& box, float width) {
    const Vec2 size = box->Size();
    const int64_t before = TextLayoutsBuilt();
    box->SetSize({width, size.y});
    Layout::Rebuild(box);
    const int64_t built = TextLayoutsBuilt() - before;
    box->SetSize(size);
    Layout::Rebuild(box);
    return built;
  }
  // The replay lesson told before level 6 at the default look, until she speaks: her words' box, which stays while the
  // lesson told, kept by the fixture, runs. In a language chosen just before, the resting lobby has laid none of her
  // lines out in it ahead, and her line's frames lay out all that her words need.
  Ref<SceneObject> SheSpeaksOfTheReplay(std::string_view picture, LangSupport justChosen = LangSupport::EN) {
    StartBefore(6);
    G::userData->Tutorial.ResetTutorial(TutorialType::ReplayLevel);
    if (justChosen != LangSupport::EN) Zoq::Copy()->ChangeLanguage(justChosen);
    lessons_.emplace(G::tutorialService->StartTutorial());
    UntilSheSpeaks(picture, {Screen::kDefaultWidth, Screen::kDefaultHeight, justChosen});
    return Speaking();
  }
  // Until the lesson's speaker has spoken and the hint to tap shows, pictured where SPA_TEST_PICTURES names a folder
  // for a person to look at.
  void UntilSheSpeaks(std::string_view picture, const Look& look) {
    Play("until Dialog\nuntil tapToContinue\nwait 0.5");
    if (const char* folder = std::getenv("SPA_TEST_PICTURES")) {
      Play(fmt::format("shot {}/{}_{}x{}_{}.png", folder, picture, look.width, look.height,
                       static_cast<int>(look.language)));
    }
  }

 private:
  std::optional<Task<bool>> lessons_;
};

class LessonBoxBelowTheTopRow : public LobbyLessonTest, public testing::WithParamInterface<Look> {};

// The map's first spa not claimed yet: the lobby's pass tells of the cash the spa earns, then points at its counter in
// the top row, in the column of the words.
TEST_P(LessonBoxBelowTheTopRow, TheWordsStayWholeOnTheScreenWhereTheyStand) {
  const Look look = GetParam();
  StartBefore(40);
  G::userData->Tutorial.ResetTutorial(TutorialType::NewCurrency);
  G::userData->Progress.SageLocationClaimedId = 0;
  ASSERT_FALSE(G::sagaMapService->IsCurrentMapFirstSpaClaimed());
  TakeTheLook(look);
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  UntilSheSpeaks("cash_lesson", look);
  ASSERT_TRUE(G::dialogUiFactory->KeepClearOf) << "the words know what the lesson will point at";
  const std::optional<Rect> counter = OnScreen::RectOf(G::dialogUiFactory->KeepClearOf);
  const std::optional<Rect> box = SpeakingBox();
  ASSERT_TRUE(counter && box);
  const std::string where =
      fmt::format("at {}x{} in language {}: box {},{} to {},{}, counter {},{} to {},{}", look.width, look.height,
                  static_cast<int>(look.language), box->min.x, box->min.y, box->max.x, box->max.y, counter->min.x,
                  counter->min.y, counter->max.x, counter->max.y);
  EXPECT_TRUE(SeesWhole(Speaking())) << "the words leave the screen " << where;

  // Where the box stands with nothing to keep clear of: clear of the counter, and it has not moved from there.
  G::dialogUiFactory->KeepClearOf = nullptr;
  Play("wait 0.1");
  const std::optional<Rect> unaimed = SpeakingBox();
  ASSERT_TRUE(unaimed);
  EXPECT_FALSE(RectsMeet(*box, *counter)) << "the words cover the counter " << where;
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

// The first lobby of a new player, on the way to level 6: Venia tells of the stars a level replayed gives. Her figure
// stands at the foot of the screen, where the Map button and the pill of the next spa are, and her words beside her,
// over the path of pins; neither may hide those, the pin of the level to play or the hand that points at it, nor the
// pins of the levels won that she asks the player to play again, where she once stood on pins 4 and 5. Her figure
// leaves the lobby's buttons in sight, as the collection book's that her feet once hid; her words stand beside her with
// their tail towards her, where once it pointed away and then they spoke from 400 pixels off; and the hint to tap
// hides none of it.
class LessonInTheFirstLobby : public LobbyLessonTest, public testing::WithParamInterface<Look> {};

TEST_P(LessonInTheFirstLobby, TheSpeakerAndHerWordsLeaveTheMapButtonTheNextSpaAndTheLevelToPlayInSight) {
  const Look look = GetParam();
  StartBefore(6);
  G::userData->Tutorial.ResetTutorial(TutorialType::ReplayLevel);
  TakeTheLook(look);
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  UntilSheSpeaks("first_lobby_lesson", look);
  const std::vector<Ref<FigurePortrait>> figures = LessonWords::ShownFigures();
  ASSERT_EQ(figures.size(), 1u) << "Venia stands beside her words";
  // All of her that is drawn, her legs too, which reach below her portrait's frame.
  const std::optional<Rect> figure = figures[0]->DrawnRect();
  // Her words with the plate of her name above them.
  const std::optional<Rect> box = DrawnRect(Speaking());
  ASSERT_TRUE(figure && box);
  EXPECT_TRUE(figure->min.x >= 0 && figure->min.y > -1 && figure->max.x <= look.width && figure->max.y <= look.height)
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

  const std::string at =
      fmt::format("at {}x{} in language {}", look.width, look.height, static_cast<int>(look.language));
  const std::string away = LessonWords::WordsAwayFromHer(Speaking(), *figure);
  EXPECT_TRUE(away.empty()) << away << ", " << at;

  const Ref<SagaMapLevelView> pin = G::sagaMapWindow->GetLevelView(1, 6);
  ASSERT_TRUE(pin);
  std::vector<std::pair<std::string, Rect>> kept;
  const auto keep = [&](std::string what, const Ref<SceneObject>& object) {
    const std::optional<Rect> shown = OnScreen::RectOf(object);
    ASSERT_TRUE(shown) << what << " shows";
    kept.emplace_back(std::move(what), *shown);
  };
  keep("the Map button", OnScreen::Find("sagaMapButtonRoot"));
  keep("the pill of the next spa", OnScreen::Find("nextSpaUnlock"));
  keep("the pin of level 6", pin->current);
  keep("the hand over it", pin->pointer.Get());
  for (int won = 1; won < 6; ++won) {
    const Ref<SagaMapLevelView> again = G::sagaMapWindow->GetLevelView(1, won);
    ASSERT_TRUE(again);
    keep(fmt::format("the pin of level {}", won), again->button->Owner());
    // Its stars, or the marks of its sub-levels.
    for (const Ref<SceneObject>& marks :
         {Ref<SceneObject>(again->starPanel.Get()), again->Owner()->FindDescendant("Marks")}) {
      if (const auto shown = marks ? OnScreen::RectOf(marks) : std::nullopt)
        kept.emplace_back(fmt::format("the marks of level {}", won), *shown);
    }
  }
  for (const auto& [what, shown] : kept) {
    EXPECT_FALSE(RectsMeet(*figure, shown))
        << "her figure at " << RectText(*figure) << " hides " << what << " at " << RectText(shown) << ", " << at;
    EXPECT_FALSE(RectsMeet(*box, shown)) << "her words at " << RectText(*box) << " hide " << what << " at "
                                         << RectText(shown) << ", " << at;
  }
  const std::vector<std::pair<std::string, Rect>> controls = LobbyControls();
  for (const auto& [what, shown] : controls) {
    EXPECT_FALSE(RectsMeet(*figure, shown))
        << "her figure at " << RectText(*figure) << " hides " << what << " at " << RectText(shown) << ", " << at;
  }

  const std::optional<Rect> hint = LessonWords::HintToTap();
  ASSERT_TRUE(hint) << "the hint to tap shows, " << at;
  std::ranges::copy(controls, std::back_inserter(kept));
  kept.emplace_back("her figure", *figure);
  kept.emplace_back("her words", *box);
  for (const auto& [what, shown] : kept) {
    EXPECT_FALSE(RectsMeet(*hint, shown))
        << "the hint at " << RectText(*hint) << " hides " << what << " at " << RectText(shown) << ", " << at;
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LessonInTheFirstLobby, testing::ValuesIn(EachLook()));

// Each lesson that the lobby tells with its speaker, played about where a player meets it: neither her figure nor her
// words hide what the lesson is about to point at, the Play button, the pin of the level to play or the hand over it,
// the chests along the map, the Map button or the pill of the next spa, and both stand whole on the screen. She finds
// room at each, so she is drawn at each. Both leave in sight as well every control and badge of the lobby with its
// caption, and what the map shows that takes a tap, as the pins of the levels won, the spas' Upgrade buttons, where
// her head once hid one as she told of the Double Cash, and the pictures over the pins of what their levels bring.
// Each is played in the lobby that a new player's game shows there. She shows, where once in the crowded lobbies of
// level 30 a box named after her spoke from nowhere, and at a size that reads as her. Her words stand beside her,
// leaving her figure in sight, with their tail towards her, where once they hid her head or her legs, or spoke from
// across the screen; neither she nor her words stand on the pins ahead or the gifts over them, where once she stood on
// the next pins, and her words stood over pins 12 and 13 as she told of the upgrades. The hint to tap, where once it
// hid the end of the next spa's pill in French, hides none of it either; at each size and in each language.
struct LobbyLesson {
  const char* tutorial;
  int level;
  Look look;
  bool keyless = false;  // played where the map has no keys, as the lessons told only there are
  // The lobby leaves her no place at a size that reads as her clear of every badge, with her words beside her: her
  // words may stand off her level, or away from her, clear of all else but the edge of one of the pictures over the
  // pins, where the screen has no room for them clear of everything, as before level 50 at 1218 x 562.
  bool crowded = false;
  MadeUpSave save;
  bool byTheChestsFlow = false;  // told by the flow of the chest still to claim, as the player claims the spa it earns
  DateTime day = DrivenGame::FirstDay();  // as the row's player meets it
};

// What a lesson over the lobby leaves in sight, her figure as well as her words: what it is about to point at, the Play
// button, the Map button, the pill of the next spa, the pin of the level to play and the hand over it, the chests along
// the map, and each spa's Upgrade button or lock.
std::vector<std::pair<std::string, Ref<SceneObject>>> WhatTheLobbysLessonsLeaveInSight() {
  std::vector<std::pair<std::string, Ref<SceneObject>>> kept{
      {"what the lesson points at", G::dialogUiFactory->KeepClearOf},
      {"the Play button", G::lobbyUI->PlayButtonObject()},
      {"the Map button", OnScreen::Find("sagaMapButtonRoot")},
      {"the pill of the next spa", OnScreen::Find("nextSpaUnlock")}};
  for (const auto& mark : G::sagaMapWindow->LevelToPlayMarks()) kept.emplace_back("the level to play", mark);
  for (const auto& chest : G::sagaMapWindow->ChestMarks()) kept.emplace_back("a chest", chest);
  for (const auto& spa : G::sagaMapWindow->Owner()->GetComponentsInChildren<SagaMapSpaView>()) {
    kept.emplace_back("a spa's Upgrade button", spa->unlockedPanel);
    kept.emplace_back("a spa's lock", spa->lockedPanel);
  }
  return kept;
}

// The lobby row that a lesson of the lobby is told as.
const LessonMet& RowOf(const LobbyLesson& lesson) {
  const auto row = std::ranges::find_if(kLobbyLessonsMet, [&](const LessonMet& met) {
    return std::string_view(met.tutorial) == lesson.tutorial && met.level == lesson.level &&
           met.keyless == lesson.keyless;
  });
  if (row == std::end(kLobbyLessonsMet)) throw DriveError(fmt::format("no lobby row tells {}", lesson.tutorial));
  return *row;
}

class LobbyLessonTold : public LobbyLessonTest {
 protected:
  // The lesson told over the lobby that a new player's game shows before its level, in its look, until she has
  // spoken and the hint to tap shows.
  void TellOverItsLobby(const LobbyLesson& lesson) {
    WallClock::UseVirtualTime(lesson.day);
    MadeUpSave save = lesson.save;
    save.advertsWatched = true;
    StartAt(game, lesson.level, save);
    rowsLobby_.reset();
    TheRowsLobby& lobby = rowsLobby_.emplace(game, RowOf(lesson));
    G::gameConfig->abTestConfig.removeKeys = lesson.keyless;
    if (lesson.keyless) {
      // The map without keys: no pill of the next spa, no keys on the pins nor on the chests.
      G::lobbyUI->SetUpNextSpaUnlockView();
      const auto& progress = G::userData->Progress;
      G::sagaMapWindow->RefreshAllPins(progress.SageLocationClaimedId, progress.SagaChestClaimedId);
      G::sagaMapWindow->RefreshChestViews();
      Play("wait 0.5");
    }
    // The rating's lesson follows the first VIP's visit.
    if (std::string_view(lesson.tutorial) == "spa_rank") OpenTheSpaRating();
    const auto& all = G::dbService->tutorialActions;
    const auto record = std::ranges::find_if(all, [&](const auto& r) { return r && r->tutorial == lesson.tutorial; });
    ASSERT_NE(record, all.end());
    TakeTheLook(lesson.look);
    Connection claiming;
    if (lesson.byTheChestsFlow) {
      G::userData->Tutorial.ResetTutorial((*record)->type);
      claiming = game.beforeFrame.Add([this] { claims_.Tap(); });
    } else {
      lobby.BeginHerLine();
      steps_ = G::tutorialService->PlayAsActive(*record);
    }
    UntilSheSpeaks(fmt::format("lobby_lesson_{}", lesson.tutorial), lesson.look);
    claiming.Disconnect();
  }
  void TearDown() override {
    G::gameConfig->abTestConfig.removeKeys = false;
    Zoq::Copy()->ChangeLanguage(LangSupport::EN);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    LobbyLessonTest::TearDown();
  }

 private:
  ClaimsTheNewSpa claims_;
  std::optional<Task<>> steps_;
  // The lobby row's lobby, which begins what it held back once her line shows.
  std::optional<TheRowsLobby> rowsLobby_;
};

class LessonsInTheLobby : public LobbyLessonTold, public testing::WithParamInterface<LobbyLesson> {};

TEST_P(LessonsInTheLobby, LeaveWhatTheyPointAtAndWhatThePlayerTapsInSight) {
  const LobbyLesson lesson = GetParam();
  const Look look = lesson.look;
  TellOverItsLobby(lesson);
  if (HasFatalFailure()) return;
  const std::string at = fmt::format("{} at {}x{} in language {}", lesson.tutorial, look.width, look.height,
                                     static_cast<int>(look.language));
  const std::optional<Rect> box = DrawnRect(Speaking());
  ASSERT_TRUE(box) << at;
  EXPECT_TRUE(box->min.x >= 0 && box->min.y >= 0 && box->max.x <= look.width && box->max.y <= look.height)
      << "the words leave the screen at " << RectText(*box) << ", " << at;
  std::vector<std::pair<std::string, Rect>> seen{{"her words", *box}};
  const std::vector<Ref<FigurePortrait>> figures = LessonWords::ShownFigures();
  EXPECT_EQ(figures.size(), 1u) << "she stands beside her words, " << at;
  // The way ahead: the pins of the levels to come, and the gifts over them.
  std::vector<std::pair<std::string, Rect>> ahead;
  for (const auto& pin : G::sagaMapWindow->Owner()->GetComponentsInChildren<SagaMapLevelView>()) {
    std::vector<std::pair<std::string, Ref<SceneObject>>> marks;
    if (pin->inactive->ActiveInHierarchy() || (pin->miniGameNext && pin->miniGameNext->ActiveInHierarchy()))
      marks.emplace_back(fmt::format("the pin of level {} of location {}", pin->Level, pin->Location),
                         pin->button->Owner());
    if (pin->boxPanel)
      marks.emplace_back(fmt::format("the gift over level {} of location {}", pin->Level, pin->Location),
                         pin->boxPanel.Get());
    for (const auto& [what, object] : marks) {
      if (const std::optional<Rect> shown = ScreenSpace::VisibleRectOf(object)) ahead.emplace_back(what, *shown);
    }
  }
  if (!figures.empty()) {
    const std::optional<Rect> figure = figures[0]->DrawnRect();
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->min.x >= 0 && figure->min.y > -1 && figure->max.x <= look.width && figure->max.y <= look.height)
        << "her figure leaves the screen at " << RectText(*figure) << ", " << at;
    seen.emplace_back("her figure", *figure);
    EXPECT_GE(LessonWords::FigureScale(figures[0]), LessonWords::kLeastFigureScale)
        << "her figure is drawn at " << LessonWords::FigureScale(figures[0]) << " of her size, " << at;
    const std::string away = lesson.crowded ? LessonWords::TailMissesHer(Speaking(), *figure)
                                            : LessonWords::WordsAwayFromHer(Speaking(), *figure);
    EXPECT_TRUE(away.empty()) << away << ", " << at;
  }
  // Nor do she and her words stand on the way ahead.
  for (const auto& [who, rect] : seen) {
    for (const auto& [what, shown] : ahead) {
      EXPECT_FALSE(RectsMeet(rect, shown))
          << who << " at " << RectText(rect) << " stand on " << what << " at " << RectText(shown) << ", " << at;
    }
  }
  const std::optional<Rect> hint = LessonWords::HintToTap();
  EXPECT_TRUE(hint) << "the hint to tap shows, " << at;
  if (hint) {
    for (const auto& [who, rect] : seen) {
      EXPECT_FALSE(RectsMeet(*hint, rect))
          << "the hint at " << RectText(*hint) << " hides " << who << " at " << RectText(rect) << ", " << at;
    }
    // Nor does it hide the way ahead, where it once stood over the next pins in French.
    for (const auto& [what, shown] : ahead) {
      EXPECT_FALSE(RectsMeet(*hint, shown))
          << "the hint at " << RectText(*hint) << " hides " << what << " at " << RectText(shown) << ", " << at;
    }
    seen.emplace_back("the hint to tap", *hint);
  }

  const std::vector<std::pair<std::string, Ref<SceneObject>>> kept = WhatTheLobbysLessonsLeaveInSight();
  // The pins of the levels won, which the player may play again: her words and the hint leave them in sight, while
  // her figure, where the lobby leaves her no room at a size that reads as her, may stand over one, which stays in
  // reach on the path behind her, rather than over a badge.
  std::vector<std::pair<std::string, Ref<SceneObject>>> won;
  std::vector<std::pair<std::string, Rect>> pictures;
  for (const auto& pin : G::sagaMapWindow->Owner()->GetComponentsInChildren<SagaMapLevelView>()) {
    if (pin->active->ActiveInHierarchy())
      won.emplace_back(fmt::format("the pin of level {}", pin->Level), pin->button->Owner());
    // The picture over a pin of what its level brings, a station, a manager, a room or a VIP, which opens what it
    // tells of: her words once covered half of the one over pin 18 as she told of the Double Cash.
    for (const auto& bubble :
         {pin->tooltipNewStation, pin->tooltipPremiumManager, pin->tooltipHomeDecor, pin->tooltipVIP}) {
      const std::optional<Rect> shown = bubble ? OnScreen::RectOf(bubble.Get()) : std::nullopt;
      if (shown) pictures.emplace_back(fmt::format("the picture over the pin of level {}", pin->Level), *shown);
    }
  }
  const auto keptFrom = [&](const auto& marks, bool byHerFigure) {
    for (const auto& [what, object] : marks) {
      const std::optional<Rect> shown = object ? OnScreen::RectOf(object) : std::nullopt;
      if (!shown) continue;
      for (const auto& [who, rect] : seen) {
        if (who == "her figure" && !byHerFigure) continue;
        EXPECT_FALSE(RectsMeet(rect, *shown))
            << who << " at " << RectText(rect) << " hide " << what << " at " << RectText(*shown) << ", " << at;
      }
    }
  };
  keptFrom(kept, true);
  keptFrom(won, false);
  // Where the lobby leaves her words no room clear of all else, they may stand over the edge of one of those pictures.
  int picturesUnderHerWords = 0;
  for (const auto& [what, shown] : pictures) {
    for (const auto& [who, rect] : seen) {
      if (who == "her words" && lesson.crowded && RectsMeet(rect, shown) && ++picturesUnderHerWords <= 1) continue;
      EXPECT_FALSE(RectsMeet(rect, shown))
          << who << " at " << RectText(rect) << " hide " << what << " at " << RectText(shown) << ", " << at;
    }
  }
  // Her words, which may stand anywhere and be drawn smaller, leave every control and badge of the lobby in sight
  // too, with its caption, drawn no smaller than a text may be; and so do her figure and the hint.
  for (const auto& [what, shown] : LobbyControls()) {
    for (const auto& [who, rect] : seen) {
      EXPECT_FALSE(RectsMeet(rect, shown))
          << who << " at " << RectText(rect) << " hide " << what << " at " << RectText(shown) << ", " << at;
    }
  }
  const std::vector<std::string> small = TextsTooSmall(Speaking());
  EXPECT_TRUE(small.empty()) << fmt::format("{}", fmt::join(small, ", ")) << ", " << at;
}

// Where she stands is looked at anew each frame, as the map and the badges move: she either stands beside her words
// in every frame of her line, or steps out of the way in every one, and never shows for a frame to vanish the next,
// nor comes back once gone, however little what she would cover moves. Nor does she, as she sways, hide at any moment
// what the lesson leaves in sight, where at the first map's end her arm once swung onto its last chest at the height of
// each breath: not from the frame after it comes into sight, as her place for a frame is found before the lobby's
// flows move in that frame, and a new spa's Upgrade button comes in under her as its claim closes.
// Her line over the lobby, frame by frame from the first in which her words show: whether she stands beside them
// or has stepped out of the way, and what she or her words hide of what the lesson leaves in sight, as each frame draws
// them, the first few times. Not from the frame after it comes into sight, as her place for a frame is found before
// the lobby's flows move in that frame, and a new spa's Upgrade button comes in under her as its claim closes.
class HerLineFrameByFrame {
 public:
  explicit HerLineFrameByFrame(DrivenGame& game) : watching_(game, [this] { Look(); }) {}
  // A letter a frame: S she shows, O she stepped out.
  const std::string& Shown() const { return shown_; }
  int Comings() const {
    int changes = 0;
    for (size_t frame = 1; frame < shown_.size(); ++frame) changes += shown_[frame] != shown_[frame - 1];
    return changes;
  }
  std::string Hidden() const {
    if (framesHiding_ == 0) return "";
    return fmt::format("{} of {} frames hide some of it, the first: {}", framesHiding_, shown_.size(),
                       fmt::join(hidden_, "; "));
  }

 private:
  static constexpr size_t kFramesTold = 4;
  void Look() {
    const Ref<SceneObject> box = Speaking();
    if (!box) return;
    const std::vector<Ref<FigurePortrait>> figures = LessonWords::ShownFigures();
    shown_ += figures.empty() ? 'O' : 'S';
    std::vector<std::pair<std::string, Rect>> seen;
    if (const std::optional<Rect> words = DrawnRect(box)) seen.emplace_back("her words", *words);
    if (const std::optional<Rect> figure = figures.empty() ? std::nullopt : figures[0]->DrawnRect())
      seen.emplace_back("her figure", *figure);
    const std::set<const Object*> inSightBefore = std::exchange(inSight_, {});
    bool hides = false;
    for (const auto& [what, object] : WhatTheLobbysLessonsLeaveInSight()) {
      const std::optional<Rect> there = object ? OnScreen::RectOf(object) : std::nullopt;
      if (!there) continue;
      inSight_.insert(object.Get());
      if (!inSightBefore.contains(object.Get())) continue;
      for (const auto& [who, rect] : seen) {
        if (!RectsMeet(rect, *there)) continue;
        hides = true;
        if (hidden_.size() < kFramesTold)
          hidden_.push_back(fmt::format("{} frames in, {} at {} hide {} at {}", shown_.size(), who, RectText(rect),
                                        what, RectText(*there)));
      }
    }
    framesHiding_ += hides;
  }
  std::string shown_;
  std::vector<std::string> hidden_;
  int framesHiding_ = 0;
  std::set<const Object*> inSight_;
  EachFrameWatch watching_;
};

// Where she stands is looked at anew each frame, as the map and the badges move: she either stands beside her words
// in every frame of her line, or steps out of the way in every one, and never shows for a frame to vanish the next,
// nor comes back once gone, however little what she would cover moves. Nor do she, as she sways, and her words hide at
// any moment what the lesson leaves in sight, where at the first map's end her arm once swung onto its last chest at
// the height of each breath.
TEST_P(LessonsInTheLobby, SheNeitherComesNorGoesWhileSheSpeaks) {
  const LobbyLesson lesson = GetParam();
  const HerLineFrameByFrame line(game);
  TellOverItsLobby(lesson);
  Play("wait 1");
  const std::string at = fmt::format("{} at {}x{} in language {}", lesson.tutorial, lesson.look.width,
                                     lesson.look.height, static_cast<int>(lesson.look.language));
  EXPECT_EQ(line.Comings(), 0) << line.Shown().size() << " frames, " << line.Shown() << ": " << at;
  EXPECT_EQ(line.Hidden(), "") << at;
}

std::vector<LobbyLesson> LobbyLessons() {
  std::vector<LobbyLesson> lessons;
  for (const LessonMet& met : kLobbyLessonsMet) {
    for (const Look& look : EachLook()) {
      const bool wide = look.width >= 2 * look.height;
      lessons.push_back({met.tutorial, met.level, look, met.keyless, met.crowdedWhenWide && wide, SaveOf(met),
                         met.byTheChestsFlow, DayToMeet(met)});
    }
  }
  return lessons;
}

INSTANTIATE_TEST_SUITE_P(Met, LessonsInTheLobby, testing::ValuesIn(LobbyLessons()));

class LessonsByAPulse : public LobbyLessonTold {};

// The hand over the level to play, and those over a chest that takes a tap, swell and shrink round and round: where she
// stands as her line shows hangs on no moment of that pulse, which the player cannot know. Before level 7 in French at
// 1218 x 562 she stood full size left of her words when her line began as the hand was small, and smaller at the
// screen's right edge, 700 px away, when it began a little before the hand swelled.
TEST_F(LessonsByAPulse, WhereSheStandsHangsOnNoMomentOfTheHandsPulse) {
  constexpr float kSamePlace = 1;
  constexpr float kMoments[] = {0, 0.3f, 0.6f, 0.9f, 1.05f};  // seconds into the hand's pulse of 1.2 s
  const auto lessons = LobbyLessons();
  const auto lesson = std::ranges::find_if(lessons, [](const LobbyLesson& each) {
    return std::string_view(each.tutorial) == "key_intro" && each.look.width == 1218 &&
           each.look.language == LangSupport::FR;
  });
  ASSERT_NE(lesson, lessons.end());
  std::optional<std::pair<Rect, Rect>> first;
  std::vector<std::string> elsewhere;
  for (const float moment : kMoments) {
    // As her line begins, the lobby's pulses are that much further on, as they would be had she begun a moment later.
    bool pulsed = false;
    const Connection later = game.beforeFrame.Add([&] {
      const auto dialogs = Scene::FindAll<DialogUI>();
      if (pulsed || dialogs.empty() || !dialogs.front()->Owner()->ActiveInHierarchy()) return;
      for (const Ref<AnimationPlayer>& pulse : Scene::FindAll<AnimationPlayer>()) {
        if (pulse->IsPlaying() && pulse->Owner()->ActiveInHierarchy() &&
            !pulse->Owner()->IsChildOf(dialogs.front()->Owner()))
          pulse->Advance(moment);
      }
      pulsed = true;
    });
    TellOverItsLobby(*lesson);
    later.Disconnect();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(pulsed);
    const std::vector<Ref<FigurePortrait>> figures = LessonWords::ShownFigures();
    const std::optional<Rect> words = SpeakingBox();
    ASSERT_TRUE(!figures.empty() && words) << "she does not speak beside her words";
    const std::pair<Rect, Rect> there{ScreenSpace::RectOf(figures.front()->Owner()), *words};
    if (!first) first = there;
    const auto same = [&](const Rect& a, const Rect& b) {
      return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2(kSamePlace))) &&
             glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2(kSamePlace)));
    };
    if (!same(there.first, first->first) || !same(there.second, first->second))
      elsewhere.push_back(fmt::format("begun {} s later: she at {}, her words at {}; begun at once: {}, {}", moment,
                                      RectText(there.first), RectText(there.second), RectText(first->first),
                                      RectText(first->second)));
  }
  EXPECT_TRUE(elsewhere.empty()) << fmt::format("{}", fmt::join(elsewhere, "\n"));
}

// What a player's device may change while she speaks over the lobby: its screen turned to another size, another
// language chosen, or the game sent to the background and brought back a minute later.
struct MidLine {
  const char* tutorial;
  Look look;
  const char* change;
  void (*make)(DrivenGame&);
};

template <int Width, int Height>
void ToTheScreen(DrivenGame&) {
  Screen::Resize(Width, Height);
}
template <LangSupport Language>
void ToTheLanguage(DrivenGame&) {
  Zoq::Copy()->ChangeLanguage(Language);
}
void BackAMinuteLater(DrivenGame& game) { game.Skip(60); }

constexpr MidLine kMidLines[] = {
    {"next_map", {2436, 1125, LangSupport::JA}, "then the screen at 1218x562", ToTheScreen<1218, 562>},
    {"next_map", {1218, 562, LangSupport::JA}, "then the screen at 2436x1125", ToTheScreen<2436, 1125>},
    {"next_map", {1024, 768, LangSupport::JA}, "then the screen at 2436x1125", ToTheScreen<2436, 1125>},
    {"next_map", {1024, 768, LangSupport::EN}, "then the screen at 2436x1125", ToTheScreen<2436, 1125>},
    {"next_map", {1024, 768, LangSupport::JA}, "then the screen at 1218x562", ToTheScreen<1218, 562>},
    {"purchase_premium_manager", {1024, 768, LangSupport::EN}, "then the screen at 2436x1125", ToTheScreen<2436, 1125>},
    {"next_map", {2436, 1125, LangSupport::EN}, "then in Japanese", ToTheLanguage<LangSupport::JA>},
    {"next_map", {2436, 1125, LangSupport::JA}, "then in English", ToTheLanguage<LangSupport::EN>},
    {"next_map", {2436, 1125, LangSupport::JA}, "sent to the background and back a minute later", BackAMinuteLater},
    {"next_map_state_remove_keys",
     {1218, 562, LangSupport::JA},
     "then the screen at 2436x1125",
     ToTheScreen<2436, 1125>},
    {"home_decor_teaser", {1218, 562, LangSupport::EN}, "then the screen at 2436x1125", ToTheScreen<2436, 1125>},
    {"home_decor_teaser", {2436, 1125, LangSupport::FR}, "then the screen at 1218x562", ToTheScreen<1218, 562>},
};

class LessonsInTheLobbyMidLine : public LobbyLessonTold, public testing::WithParamInterface<MidLine> {};

// Whatever changes under her line, from the frame after it she hides nothing that must stay in sight, and then neither
// comes nor goes for the rest of the line, however what she would cover sways or pulses.
TEST_P(LessonsInTheLobbyMidLine, SheKeepsWhatMustStayInSightAndHerPlaceAfterIt) {
  const MidLine midLine = GetParam();
  const auto met = std::ranges::find(kLobbyLessonsMet, std::string_view(midLine.tutorial),
                                     [](const LessonMet& m) { return std::string_view(m.tutorial); });
  ASSERT_NE(met, std::end(kLobbyLessonsMet));
  const bool wide = midLine.look.width >= 2 * midLine.look.height;
  TellOverItsLobby({met->tutorial, met->level, midLine.look, met->keyless, met->crowdedWhenWide && wide, SaveOf(*met),
                    met->byTheChestsFlow, DayToMeet(*met)});
  if (HasFatalFailure()) return;
  midLine.make(game);
  Play("wait 0.1");
  const HerLineFrameByFrame line(game);
  Play("wait 1.5");
  if (const char* folder = std::getenv("SPA_TEST_PICTURES")) {
    std::string change = midLine.change;
    std::ranges::replace(change, ' ', '_');
    Play(fmt::format("shot {}/mid_line_{}_{}x{}_{}_{}.png", folder, midLine.tutorial, midLine.look.width,
                     midLine.look.height, static_cast<int>(midLine.look.language), change));
  }
  const std::string at = fmt::format("{} at {}x{} in language {}, {}", midLine.tutorial, midLine.look.width,
                                     midLine.look.height, static_cast<int>(midLine.look.language), midLine.change);
  EXPECT_EQ(line.Hidden(), "") << at;
  EXPECT_EQ(line.Comings(), 0) << line.Shown() << ": " << at;
}

INSTANTIATE_TEST_SUITE_P(Met, LessonsInTheLobbyMidLine, testing::ValuesIn(kMidLines));

// A lesson that would have the player tap Play never hides it: where the screen leaves her no place clear of it, she
// steps out of the way rather than stand over it, as she would over a badge, and her words speak alone, clear of it.
// Play is grown across the screen's width and over most of its height, which leaves her no room beside or above it.
TEST_F(LobbyLessonTest, WhereNoPlaceLeavesPlayInSightSheStepsOutOfTheWay) {
  StartBefore(6);
  G::userData->Tutorial.ResetTutorial(TutorialType::ReplayLevel);
  const Ref<SceneObject> play = G::lobbyUI->PlayButtonObject();
  const Rect was = *OnScreen::RectOf(play);
  const Vec2 pivot = ScreenSpace::ToScreen(play, play->Position()), screen = Screen::Size();
  constexpr float kHeld = 0.7f, kMore = 1.05f;
  const float across = std::max(pivot.x / (pivot.x - was.min.x), (screen.x - pivot.x) / (was.max.x - pivot.x));
  const float up = std::max(pivot.y / (pivot.y - was.min.y), (screen.y * kHeld - pivot.y) / (was.max.y - pivot.y));
  play->SetLocalScale(play->LocalScale() * Vec3(across * kMore, up, 1));
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  UntilSheSpeaks("lesson_over_a_wide_play", {static_cast<int>(screen.x), static_cast<int>(screen.y), LangSupport::EN});
  const std::optional<Rect> grown = OnScreen::RectOf(play);
  ASSERT_TRUE(grown && grown->min.x <= 0 && grown->max.x >= screen.x && grown->max.y >= screen.y * kHeld - 1)
      << "Play is grown to " << (grown ? RectText(*grown) : "nothing");
  for (const Ref<FigurePortrait>& figure : LessonWords::ShownFigures()) {
    EXPECT_FALSE(RectsMeet(*figure->DrawnRect(), *grown))
        << "her figure at " << RectText(*figure->DrawnRect()) << " stands over Play at " << RectText(*grown);
  }
  const std::optional<Rect> box = DrawnRect(Speaking());
  ASSERT_TRUE(box);
  EXPECT_FALSE(RectsMeet(*box, *grown)) << "her words at " << RectText(*box) << " hide Play at " << RectText(*grown);
  // She has stepped out, and her words speak alone under her name, with no tail pointing at where she stood.
  EXPECT_TRUE(LessonWords::ShownFigures().empty()) << "she stands beside her words";
  const std::string alone = LessonWords::SpeaksAlone(Speaking());
  EXPECT_TRUE(alone.empty()) << alone;
}

// In the lobby her words are laid out only as the template wraps them: the narrower shapes that they may take over a
// window are no place of theirs there, and a line's first frame once laid out their text at five more widths.
TEST_F(LobbyLessonTest, InTheLobbyHerWordsAreLaidOutOnlyAsTheTemplateWrapsThem) {
  const Ref<SceneObject> box = SheSpeaksOfTheReplay("lesson_laid_out", LangSupport::FR);
  ASSERT_TRUE(box);
  const float half = box->Size().x / 2;
  EXPECT_EQ(LayoutsAtTheWidth(box, half), 1) << "her words were laid out at half their width already";
  EXPECT_EQ(LayoutsAtTheWidth(box, half), 0) << "a layout once made is not kept";
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
}

// A window that opens over the lobby while she speaks leaves her words less room, and they may then be wrapped
// narrower, where the shape measured in the lobby alone once stood for all of them: over the settings, whose texts
// her words leave in sight, they take one.
TEST_F(LobbyLessonTest, AWindowThatOpensWhileSheSpeaksInTheLobbyLetsHerWordsTakeTheNarrowerShapes) {
  const Ref<SceneObject> box = SheSpeaksOfTheReplay("lesson_under_a_window");
  ASSERT_TRUE(box);
  // The template's width, which the box has in the lobby.
  const float width = box->Size().x;
  Detach(G::lobbyUI->OpenSettings());
  Play("until Settings\nwait 1");
  ASSERT_EQ(Speaking(), box);
  EXPECT_LT(box->Size().x, width) << "over the window her words keep the shape that the template gives them";
}

struct WindowLesson {
  const char* tutorial;
  int level;
  LessonPlace over;
  Look look;
  // The window leaves her no place at a size that reads as her clear of its texts and pictures with her words beside
  // her: she may step out of the way, and her words may stand away from her.
  bool crowded = false;
  bool afterLeavingTheLevel = false;
  MadeUpSave save;
};

class LessonOverAWindow : public LobbyLessonTest, public testing::WithParamInterface<WindowLesson> {
 protected:
  // The window open and at rest, and its name.
  std::string OpenTheWindow(const WindowLesson& lesson) {
    StartBefore(lesson.level, lesson.afterLeavingTheLevel, lesson.save);
    TakeTheLook(lesson.look);
    switch (lesson.over) {
      case LessonPlace::Lobby: break;  // no window
      case LessonPlace::LevelWindow:
        Play("tap playButton\nuntil Classic/playButton\nwait 1");
        return "PreLevelWindowAdapter";
      case LessonPlace::UpgradeScreen:
        G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
        Play("tap playButton\nuntil UpgradeScreen/playButton\nwait 1.5");
        return "PreLevelWindowAdapter";
      case LessonPlace::SpaPass:
        F::OpenSpaPass();
        Play("until SpaPassWindow\nwait 1");
        return "SpaPassWindow";
    }
    return {};
  }
  // The lesson from her line on, the active lesson as the pass tells it: the steps before her line open or wait for the
  // window that stands open already.
  static Task<> TellFromHerLine(std::string_view tutorial) {
    const auto& all = G::dbService->tutorialActions;
    const auto record = std::ranges::find_if(all, [&](const auto& r) { return r && r->tutorial == tutorial; });
    if (record == all.end()) throw std::runtime_error(fmt::format("there is no lesson {}", tutorial));
    const auto& steps = (*record)->events;
    const auto told =
        std::ranges::find_if(steps, [](const auto& step) { return bool(step.template As<DialogEvent>()); });
    if (told == steps.end()) throw std::runtime_error(fmt::format("the lesson {} says nothing", tutorial));
    return G::tutorialService->PlayAsActive(*record, {}, told - steps.begin());
  }
};

// What each window shows that the lessons told over it speak of: its stars, the pass's bar. Found here by what they
// are rather than by the marks by which the lessons keep them in sight, so that a mark dropped from its window shows.
std::vector<std::pair<std::string, Ref<SceneObject>>> SubjectsOf(LessonPlace over) {
  const auto parentOf = [](const Ref<SceneObject>& object) { return object ? object->Parent() : nullptr; };
  switch (over) {
    case LessonPlace::LevelWindow: return {{"the level's stars", OnScreen::Find("PreLevelWindowAdapter/StarPanel")}};
    case LessonPlace::Lobby:
    case LessonPlace::UpgradeScreen: return {};
    case LessonPlace::SpaPass: return {{"the pass's bar", parentOf(OnScreen::Find("SpaPassWindow/currentFill"))}};
  }
  return {};
}

// To within a rounding: words placed flush against the paper's edge are drawn a ten-thousandth of a pixel past it.
bool WithinOrClearOf(const Rect& rect, const Rect& paper) {
  constexpr float kRounding = 0.01f;
  const Rect around{paper.min - kRounding, paper.max + kRounding};
  const bool within = rect.min.x >= around.min.x && rect.min.y >= around.min.y && rect.max.x <= around.max.x &&
                      rect.max.y <= around.max.y;
  return within || !RectsMeet(rect, paper);
}

// A lesson told while a window stands in front: the window before a level, as the keys', the upgrades', the boosters'
// and the invitation of a VIP, with its upgrades where it carries them, the new spa's, and the spa pass's. She shows,
// at a size that reads as her, with her words beside her, their tail towards her, both whole on the screen, and her
// words within the window's paper or clear of it, as below the window on the squarest screen, where once they ran past
// its edge on the spa pass. Neither hides what she points at nor what the window shows that she speaks of: the level's
// stars, which her words once covered as she told that each first star gives a key, the new spa's picture, the spa
// pass's bar, over which her head once stood while she, drawn at a third of her size, stood on the free reward that she
// asked the player to collect. Her words and the hint to tap leave the window's buttons in sight, her words drawn
// smaller where the window leaves no room at their own size, but no smaller than reads; the hint leaves her, her words
// and the window's pictures in sight too, where in Japanese on the squarest screen it once stood over the stars.
// Neither her words nor the hint cover any text or picture that the window draws, where her words once covered "Free"
// and the timer of the spa pass, the new spa's opening gifts, and "Goals", the goal's coins and the "Bonus rewards"
// ribbon before level 30-1; nor does the hint stand across the window's edge, as "Touchez pour continuer" once did.
// Where no place level with her is clear, her words stand above or below her, or away from her, wrapped narrower where
// that finds them room.
TEST_P(LessonOverAWindow, SheAndHerWordsLeaveWhatSheTellsOfInSight) {
  const WindowLesson lesson = GetParam();
  const Look look = lesson.look;
  // Over the window at rest, from her line; or over the window that the lesson before opens, as the pass tells it.
  const auto after = std::ranges::find(kToldOverTheirWindowAfterAnother, std::string_view(lesson.tutorial),
                                       &AfterTheLessonBefore::lesson);
  if (after != std::end(kToldOverTheirWindowAfterAnother) && !after->comesUnderHerLine) {
    StartBefore(lesson.level, lesson.afterLeavingTheLevel, lesson.save);
    TakeTheLook(lesson.look);
  }
  std::optional<Task<>> inTurn = TellOverTheWindowThatTheLessonBeforeOpens(game, lesson.tutorial);
  const std::string name = inTurn ? "PreLevelWindowAdapter" : OpenTheWindow(lesson);
  const std::optional<Task<>> run = inTurn ? std::nullopt : std::optional<Task<>>(TellFromHerLine(lesson.tutorial));
  UntilSheSpeaks(fmt::format("lesson_over_{}_{}", name, lesson.tutorial), look);
  const std::string at = fmt::format("{} at {}x{} in language {}", lesson.tutorial, look.width, look.height,
                                     static_cast<int>(look.language));
  const Ref<SceneObject> window = OnScreen::Find(name);
  ASSERT_TRUE(window) << at;
  // The window's paper as the player sees it: what the picture of the kit's frame, or of the card of the window before
  // a level, draws, within the margins that it leaves round itself for its shadow, where the hint once stood across
  // the card's foot while inside the card's rectangle.
  const Ref<SceneObject> picture =
      OnScreen::Find(name + (lesson.over == LessonPlace::LevelWindow     ? "/Classic/Card/backgroundImage"
                             : lesson.over == LessonPlace::UpgradeScreen ? "/UpgradeScreen/Card/backgroundImage"
                                                                         : "/Frame/Paper"));
  ASSERT_TRUE(picture && picture->GetComponent<Image>()) << at;
  const Rect paper = ScreenSpace::RectOf(picture, picture->GetComponent<Image>()->DrawnRect());
  const std::optional<Rect> box = DrawnRect(Speaking());
  ASSERT_TRUE(box) << at;
  EXPECT_TRUE(box->min.x >= 0 && box->min.y >= 0 && box->max.x <= look.width && box->max.y <= look.height)
      << "her words leave the screen at " << RectText(*box) << ", " << at;
  EXPECT_TRUE(WithinOrClearOf(*box, paper))
      << "her words at " << RectText(*box) << " stand across the edge of the window's paper at " << RectText(paper)
      << ", " << at;
  std::vector<std::pair<std::string, Rect>> seen{{"her words", *box}};

  // Where the window leaves her no place that covers none of its texts and pictures, she steps out of the way and her
  // words speak alone; where it leaves none beside her for her words, they stand away from her.
  const std::vector<Ref<FigurePortrait>> figures = LessonWords::ShownFigures();
  if (!lesson.crowded) {
    ASSERT_EQ(figures.size(), 1u) << "she stands beside her words, " << at;
  } else {
    ASSERT_LE(figures.size(), 1u) << at;
  }
  std::optional<Rect> figure;
  if (figures.empty()) {
    const std::string alone = LessonWords::SpeaksAlone(Speaking());
    EXPECT_TRUE(alone.empty()) << alone << ", " << at;
  } else {
    figure = figures[0]->DrawnRect();
    ASSERT_TRUE(figure) << at;
    EXPECT_TRUE(figure->min.x >= 0 && figure->min.y > -1 && figure->max.x <= look.width && figure->max.y <= look.height)
        << "her figure leaves the screen at " << RectText(*figure) << ", " << at;
    EXPECT_GE(LessonWords::FigureScale(figures[0]), LessonWords::kLeastFigureScale)
        << "her figure is drawn at " << LessonWords::FigureScale(figures[0]) << " of her size, " << at;
    const std::string away = lesson.crowded ? LessonWords::TailMissesHer(Speaking(), *figure)
                                            : LessonWords::WordsAwayFromHer(Speaking(), *figure);
    EXPECT_TRUE(away.empty()) << away << ", " << at;
    EXPECT_FALSE(RectsMeet(*box, *figure))
        << "her words at " << RectText(*box) << " cover her figure at " << RectText(*figure) << ", " << at;
    seen.emplace_back("her figure", *figure);
  }

  // What she points at, and what the window shows that she speaks of, found by its name.
  std::vector<std::pair<std::string, Rect>> subjects;
  if (const auto target =
          G::dialogUiFactory->KeepClearOf ? OnScreen::RectOf(G::dialogUiFactory->KeepClearOf) : std::nullopt)
    subjects.emplace_back("what she points at", *target);
  for (const auto& [what, subject] : SubjectsOf(lesson.over)) {
    const std::optional<Rect> shown = subject ? ScreenSpace::VisibleRectOf(subject) : std::nullopt;
    ASSERT_TRUE(shown) << what << " shows, " << at;
    subjects.emplace_back(fmt::format("what she tells of, {}", what), *shown);
  }
  const std::optional<Rect> hint = LessonWords::HintToTap();
  ASSERT_TRUE(hint) << "the hint to tap shows, " << at;
  EXPECT_TRUE(WithinOrClearOf(*hint, paper))
      << "the hint at " << RectText(*hint) << " stands across the edge of the window's paper at " << RectText(paper)
      << ", " << at;
  // Every text and picture that the window draws stays readable: she, her words and the hint cover none, where her
  // figure once stood over the first star before level 12 and over the premium rewards of the spa pass.
  const std::vector<std::pair<std::string, Rect>> shown = WhatTheWindowShows(window, paper);
  EXPECT_GT(shown.size(), 3u) << at;
  std::vector<std::pair<std::string, Rect>> readers{{"her words", *box}, {"the hint to tap", *hint}};
  if (figure) readers.emplace_back("her figure", *figure);
  for (const auto& [what, rect] : shown) {
    for (const auto& [who, drawn] : readers) {
      EXPECT_FALSE(RectsMeet(drawn, rect))
          << who << " at " << RectText(drawn) << " cover " << what << " at " << RectText(rect) << ", " << at;
    }
  }
  // Nor does her figure hide a button that tells what it does, where she stood over "Premium" on the spa pass and over
  // the one booster that the player had before a level.
  for (const auto& button : figure ? window->GetComponentsInChildren<Button>() : std::vector<Ref<Button>>{}) {
    std::vector<std::string> caption = OnScreen::TextsOf(button->Owner());
    std::erase_if(caption, [](const std::string& text) { return text.find_first_not_of(" \n") == std::string::npos; });
    const std::optional<Rect> rect = ScreenSpace::VisibleRectOf(button->Owner());
    if (caption.empty() || !rect || rect->Width() >= look.width / 2.0f || rect->Height() >= look.height / 2.0f)
      continue;
    EXPECT_FALSE(RectsMeet(*figure, *rect)) << "her figure at " << RectText(*figure) << " covers the button "
                                            << fmt::format("{}", caption) << " at " << RectText(*rect) << ", " << at;
  }
  for (const auto& [what, shown] : subjects) {
    for (const auto& [who, rect] : seen) {
      EXPECT_FALSE(RectsMeet(rect, shown))
          << who << " at " << RectText(rect) << " hide " << what << " at " << RectText(shown) << ", " << at;
    }
  }
  for (const auto& [who, rect] : seen) {
    EXPECT_FALSE(RectsMeet(*hint, rect)) << "the hint at " << RectText(*hint) << " hides " << who << " at "
                                         << RectText(rect) << ", " << at;
  }
  std::erase_if(seen, [](const auto& who) { return who.first == "her figure"; });
  seen.emplace_back("the hint to tap", *hint);
  int buttons = 0;
  for (const auto& button : window->GetComponentsInChildren<Button>()) {
    const std::optional<Rect> shown = ScreenSpace::VisibleRectOf(button->Owner());
    if (!shown || shown->Width() >= look.width / 2.0f) continue;
    ++buttons;
    for (const auto& [who, rect] : seen) {
      EXPECT_FALSE(RectsMeet(rect, *shown)) << who << " at " << RectText(rect) << " hide " << button->Owner()->name
                                            << " at " << RectText(*shown) << ", " << at;
    }
  }
  EXPECT_GT(buttons, 0) << at;
  if (lesson.over == LessonPlace::LevelWindow) {
    const std::optional<Rect> stars = DrawnRect(OnScreen::Find("PreLevelWindowAdapter/StarPanel"));
    ASSERT_TRUE(stars) << at;
    EXPECT_FALSE(RectsMeet(*hint, *stars))
        << "the hint at " << RectText(*hint) << " hides the level's stars at " << RectText(*stars) << ", " << at;
  }
  const std::vector<std::string> small = TextsTooSmall(Speaking());
  EXPECT_TRUE(small.empty()) << fmt::format("{}", fmt::join(small, ", ")) << ", " << at;
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

std::vector<WindowLesson> WindowLessons() {
  // And a screen of 16 by 9, where the dim behind the window before a level, which spans it to within a rounding, was
  // taken for the window's paper, and her words stood across the card's edge.
  std::vector<Look> looks = EachLook();
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA})
    looks.push_back({1600, 900, language});
  std::vector<WindowLesson> lessons;
  for (const LessonMet& met : kWindowLessonsMet) {
    for (const Look& look : looks)
      lessons.push_back({met.tutorial, met.level, met.place, look,
                         met.crowdedWhenWide && look.width * 9 >= look.height * 16, met.afterLeavingItsLevel,
                         SaveOf(met)});
  }
  return lessons;
}

INSTANTIATE_TEST_SUITE_P(Looks, LessonOverAWindow, testing::ValuesIn(WindowLessons()));

// Over a window she steps out of the way wherever her every place would cover any of its texts and pictures, not only
// where it would hide what she points at or the way into the level, as in the lobby: the coin of the level's goal,
// grown into a band across the screen over its middle fifth and more, leaves her no place that keeps off it at seven
// tenths of her size or more, and her words room above or below it. She steps out, and her words speak alone.
class LessonOverAWindowSheCannotStandOn : public LessonOverAWindow {};

TEST_F(LessonOverAWindowSheCannotStandOn, WhereHerEveryPlaceCoversAPictureSheStepsOutOfTheWay) {
  const WindowLesson lesson{"key_intro", 6, LessonPlace::LevelWindow, {1218, 562, LangSupport::EN}};
  const std::string name = OpenTheWindow(lesson);
  Ref<SceneObject> coin;
  for (const auto& image : OnScreen::Find(name + "/Goals")->GetComponentsInChildren<Image>()) {
    if (image->Owner()->name == "image" && ScreenSpace::IsVisible(image->Owner())) coin = image->Owner();
  }
  ASSERT_TRUE(coin) << "the goal shows its coin";
  const Rect was = ScreenSpace::RectOf(coin);
  const Vec2 pivot = ScreenSpace::ToScreen(coin, coin->Position()), screen = Screen::Size();
  constexpr float kFoot = 0.3f, kTop = 0.7f, kMore = 1.05f;
  const float across = std::max(pivot.x / (pivot.x - was.min.x), (screen.x - pivot.x) / (was.max.x - pivot.x));
  const float up = std::max((pivot.y - screen.y * kFoot) / (pivot.y - was.min.y),
                            (screen.y * kTop - pivot.y) / (was.max.y - pivot.y));
  coin->SetLocalScale(coin->LocalScale() * Vec3(across * kMore, up * kMore, 1));
  const Task<> run = TellFromHerLine(lesson.tutorial);
  UntilSheSpeaks("lesson_over_a_band_across_the_window", lesson.look);
  const Rect band = ScreenSpace::RectOf(coin);
  ASSERT_TRUE(band.min.x <= 0 && band.max.x >= screen.x && band.min.y <= screen.y * kFoot &&
              band.max.y >= screen.y * kTop)
      << "the coin is grown to " << RectText(band);
  for (const Ref<FigurePortrait>& figure : LessonWords::ShownFigures()) {
    EXPECT_FALSE(RectsMeet(*figure->DrawnRect(), band))
        << "her figure at " << RectText(*figure->DrawnRect()) << " stands over the coin at " << RectText(band);
  }
  EXPECT_TRUE(LessonWords::ShownFigures().empty()) << "she stands beside her words";
  const std::string alone = LessonWords::SpeaksAlone(Speaking());
  EXPECT_TRUE(alone.empty()) << alone;
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// Over a window her words are laid out narrower only where their place needs it: before level 9 on the squarest screen
// they find theirs as the template wraps them, and a line's first frame once laid out their text at five narrower
// widths all the same.
class LessonOverAWindowAsTheTemplateWrapsIt : public LessonOverAWindow {};

TEST_F(LessonOverAWindowAsTheTemplateWrapsIt, HerWordsAreLaidOutAtNoNarrowerWidth) {
  const WindowLesson lesson{"time_to_upgrade", 9, LessonPlace::LevelWindow, {1024, 768, LangSupport::EN}};
  OpenTheWindow(lesson);
  // Told at once in a language chosen just before, in which the window's rest has laid none of her lines out ahead.
  Zoq::Copy()->ChangeLanguage(LangSupport::FR);
  const Task<> run = TellFromHerLine(lesson.tutorial);
  UntilSheSpeaks("lesson_laid_out_over_a_window", lesson.look);
  const Ref<SceneObject> words = Speaking();
  ASSERT_TRUE(words);
  // As the template wraps them, half of which is the narrowest of their shapes.
  const float half = words->Size().x / 2;
  EXPECT_EQ(LayoutsAtTheWidth(words, half), 1) << "her words were laid out at half their width already";
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

class HerWordsOnTheRoad : public GameTest {};

// Whether the cover between two stages still stands over the screen, whole or fading.
bool UnderACover() {
  return std::ranges::any_of(Scene::FindAll<FadeScreen>(),
                             [](const Ref<FadeScreen>& cover) { return cover->Owner()->ActiveInHierarchy(); });
}

// As the collection book's note beside her swaps one VIP's mission for the next under the home's teaser, coming back
// from level 29, her words stay where they stand: the note between its two cards, hidden for a frame as one clip ends
// and the next begins, is one note for the player. In that frame they were placed over the lobby without it, 88 px to
// the left at 1218 x 562 (153 px at 2436 x 1125, narrower and taller there), and back beside her the next frame, a
// flash that the player sees once the cover has gone; and the hint to tap, placed anew beside them there, kept that
// place for good. Nothing else moves in the lobby between the cards, so each card stands where the one before stood.
TEST_F(HerWordsOnTheRoad, TheyStandNowhereForASingleFrameAsTheBooksNoteSwapsItsMission) {
  constexpr int kFramesWatched = 300;
  constexpr float kSamePlace = 1;
  const auto same = [&](const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? glm::all(glm::lessThanEqual(glm::abs(a->min - b->min), Vec2(kSamePlace))) &&
                        glm::all(glm::lessThanEqual(glm::abs(a->max - b->max), Vec2(kSamePlace)))
                  : a.has_value() == b.has_value();
  };
  const auto text = [](const std::optional<Rect>& rect) { return rect ? RectText(*rect) : std::string("nowhere"); };
  for (const auto& [width, height] : {std::pair{1218, 562}, {2436, 1125}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    StartAt(game, 29, {.asOnTheRoad = true});
    Screen::Resize(width, height);
    const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Note();
    // Her words and the hint in each frame of her line, once nothing covers the lobby, and whether the note showed.
    struct Seen {
      std::optional<Rect> words, hint;
      bool note = false;
    };
    std::vector<Seen> frames;
    std::vector<std::string> cards;  // where each card stands once it has grown in
    std::optional<Rect> card;
    const EachFrameWatch watch(game, [&] {
      if (G::tutorialService->ActiveTutorial != "home_decor_teaser" || UnderACover() || frames.size() >= kFramesWatched)
        return;
      frames.push_back({SpeakingBox(), LessonWords::HintToTap(), note->ActiveInHierarchy()});
      const bool grown = note->ActiveInHierarchy() && std::abs(note->LocalScale().x - 1) < 1e-3f;
      if (grown && !same(card, ScreenSpace::RectOf(note))) cards.push_back(text(card = ScreenSpace::RectOf(note)));
    });
    Play("play-to 30");
    for (int frame = 0; frame < 2 * kFramesWatched && frames.size() < kFramesWatched; ++frame) game.Step();
    ASSERT_EQ(frames.size(), size_t{kFramesWatched}) << "her line did not show for long";
    std::vector<std::string> flashes, swaps;
    for (size_t frame = 1; frame + 1 < frames.size(); ++frame) {
      const Seen &before = frames[frame - 1], &now = frames[frame], &after = frames[frame + 1];
      if (same(before.words, after.words) && !same(now.words, before.words))
        flashes.push_back(fmt::format("frame {}: at {} between two at {}", frame, text(now.words), text(before.words)));
      if (!before.note && now.note && !same(before.hint, now.hint))
        swaps.push_back(fmt::format("frame {}: from {} to {}", frame, text(before.hint), text(now.hint)));
    }
    ASSERT_GE(std::ranges::count_if(frames, [](const Seen& seen) { return !seen.note; }), 1)
        << "the note never swapped its card under her line: the test shows nothing";
    EXPECT_TRUE(flashes.empty()) << fmt::format("her words stood elsewhere for a single frame:\n{}",
                                                fmt::join(flashes, "\n"));
    EXPECT_TRUE(swaps.empty()) << fmt::format("the hint moved as the note swapped its card:\n{}",
                                              fmt::join(swaps, "\n"));
    EXPECT_EQ(cards.size(), 1u) << fmt::format("the cards stood at {}", fmt::join(cards, ", "));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The hint to tap comes a moment into her line and shows first where it stands from then on: under the home's teaser,
// coming back from level 29, it showed for one frame at the screen's foot, where the template puts it, before it
// stood clear of her words, 211 px higher at 1218 x 562 and 700 px to the left at 2436 x 1125 in Japanese.
TEST_F(HerWordsOnTheRoad, TheHintToTapShowsFirstWhereItStands) {
  constexpr float kSamePlace = 1;
  for (const RoadLook& look : kSmallestAndLargestLooks) {
    SCOPED_TRACE(look.name);
    StartAt(game, 29, {.asOnTheRoad = true});
    Zoq::Copy()->ChangeLanguage(look.language);
    Screen::Resize(look.width, look.height);
    std::vector<Rect> shown;  // the hint in its first frames in sight
    const EachFrameWatch watch(game, [&] {
      if (G::tutorialService->ActiveTutorial != "home_decor_teaser" || shown.size() >= 2) return;
      if (const std::optional<Rect> hint = LessonWords::HintToTap()) shown.push_back(*hint);
    });
    Play("play-to 30");
    for (int frame = 0; frame < 600 && shown.size() < 2; ++frame) game.Step();
    ASSERT_EQ(shown.size(), 2u) << "the hint to tap did not show under her line";
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(shown[0].min - shown[1].min), Vec2(kSamePlace))))
        << "the hint showed first at " << RectText(shown[0]) << ", then at " << RectText(shown[1]);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
