// The lists of where a player meets each lesson, which the lessons' tests and the benchmark's timing of their lines go
// through, hold for a new player's game as the bot plays it: each lesson that the road tells over a window stands in
// the list at the level before which the road tells it, over the window that her line shows over or that comes in
// front under it, and is told as the lists say: over its window, or in the lobby before it, after the lesson that the
// road tells right before it, with the window coming under her line. A row at a level where the game does not tell its
// lesson, as the boosters' lessons were listed a level after the one that unlocks their booster, and the upgrades'
// first lesson over the window of the level after the first chest's, checks a place that no player sees and times a
// line that no player meets.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <tuple>

#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/bot.h"
#include "drive/lessons_met.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/spa_pass/spa_pass_badge_view.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "support/lesson_words.h"
#include "support/road_rows.h"
#include "ui/alerts/fade_screen.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/hub/front_window.h"
#include "ui/hub/ui_popup.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// The window that each place of the lists names, by its template.
std::string_view WindowOf(LessonPlace place) {
  switch (place) {
    case LessonPlace::Lobby: return "no window";
    case LessonPlace::LevelWindow:
    case LessonPlace::UpgradeScreen: return "PreLevelWindowAdapter";
    case LessonPlace::SpaPass: return "SpaPassWindow";
  }
  return {};
}

// The window rows that the bot's road does not meet, each for a reason of the player's own: the road wins every level
// and plays the game's own variant.
struct OffTheRoad {
  std::string_view lesson, why;
};
constexpr OffTheRoad kOffTheRoad[] = {
    {"upgrade_reminder", "told after a level lost"},
    {"pre_level_upgrade_intro", "told where the upgrades fill the window before a level, a variant of the game"},
};

// What stands in front of her line, as a player reads it: the window's template and the words that it shows, which tell
// one level's window from another's and one spa's claim from another's; not the counts alone, as the goal's coins and
// the boosters held, which a player's purse and upgrades change.
std::string InFrontOfHerLine() {
  const Ref<UIPopup> front = FrontWindow();
  if (!front) return LessonsTold::InFront();
  std::vector<std::string> words = OnScreen::TextsOf(front->Owner());
  std::erase_if(words, [](const std::string& text) {
    return std::ranges::none_of(text, [](unsigned char c) { return std::isalpha(c); });
  });
  // And the boosters chosen, each ticked, as the reminder's finger has the player choose one before the quick shoes'.
  const auto images = front->Owner()->GetComponentsInChildren<Image>();
  const auto ticked = std::ranges::count_if(images, [](const Ref<Image>& image) {
    return image->sprite && image->sprite->name == "kit_check" && ScreenSpace::IsVisible(image->Owner());
  });
  const std::string shown = fmt::format("{} {}", front->Owner()->name, words);
  return ticked == 0 ? shown : fmt::format("{}, {} ticked", shown, ticked);
}

class LessonsMetTest : public GameTest {
 protected:
  // The window that the lessons' tests open for a window row, at rest, as they open it.
  std::string WindowTheRowOpens(const LessonMet& met) {
    inTurn_.reset();
    StartAt(game, met.level, SaveOf(met));
    if (met.afterLeavingItsLevel) Play(kLeaveTheLevel);
    RestTheWindowRowsLobby(met);
    // Told after the lesson before, over the window that its finger opens, as the lessons' tests tell it.
    if ((inTurn_ = TellOverTheWindowThatTheLessonBeforeOpens(game, met.tutorial))) {
      Play("until Dialog\nuntil tapToContinue");
      return InFrontOfHerLine();
    }
    switch (met.place) {
      case LessonPlace::Lobby: break;
      case LessonPlace::LevelWindow: Play("tap playButton\nuntil Classic/playButton\nwait 1"); break;
      case LessonPlace::UpgradeScreen:
        G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
        Play("tap playButton\nuntil UpgradeScreen/playButton\nwait 1.5");
        break;
      case LessonPlace::SpaPass:
        F::OpenSpaPass();
        Play("until SpaPassWindow\nwait 1");
        break;
    }
    return InFrontOfHerLine();
  }
  // A window row's lobby until the lessons' tests open its window or tell the lesson before it, as the benchmark
  // rests it: where her line first shows over the lobby, until its flows have run, as the road's lobby has run them.
  void RestTheWindowRowsLobby(const LessonMet& met);
  // What `shown` reads in the first frame of a lobby row's line, told over the lobby of its made-up save at rest as
  // the lobby lessons' tests tell it.
  std::string ShownUnderTheRowsLine(const LessonMet& met, const std::function<std::string()>& shown);
  // Each lobby row that a new player's road up to that level tells at its own level, its save made up as the benchmark
  // makes it, shows `what` under her line as `shown` reads it in the road's lobby there.
  void HoldEachLobbyRowAgainstTheRoad(int roadsEnd, const std::function<std::string()>& shown, std::string_view what,
                                      ReadUnderHerLine when = ReadUnderHerLine::OnceSheHasATarget);
  // And each lobby row past the first road's end, on the road through the first map's end from the Thursday on which
  // the endless level's event has begun, each row on the day on which its player meets it.
  void HoldEachLobbyRowPastTheFirstRoadAgainstTheRoad(const std::function<std::string()>& shown, std::string_view what,
                                                      ReadUnderHerLine when = ReadUnderHerLine::OnceSheHasATarget);
  // A lobby row's lesson, told over the lobby of its made-up save as the benchmark tells it, the lobby at rest as the
  // road's lobby is by her line: by the pass, or, where the chest's flow tells it, by that flow as the player claims
  // the spa that the chest's keys earn, and then no task is left to hold.
  std::optional<Task<>> TellTheLobbyRow(const LessonMet& met);
  // A new player's road as the script plays it from the first level: for each lesson, what stood in front of her line
  // in the frames that it showed.
  std::map<std::string, std::set<std::string>> WhatHerLinesShowOver(const std::string& script) {
    StartAt(game, 1);
    std::map<std::string, std::set<std::string>> spokenOver;
    Connection watching = game.afterFrame.Add([&] {
      const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
      const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : std::string();
      if (!lesson.empty() && dialog && ScreenSpace::IsVisible(dialog)) spokenOver[lesson].insert(InFrontOfHerLine());
    });
    Play(script);
    watching.Disconnect();
    return spokenOver;
  }

 private:
  std::optional<Task<>> inTurn_;
  // The lobby row's lobby, which begins what it held back once her line shows.
  std::optional<TheRowsLobby> rowsLobby_;
};

// The way in which the lists say that the game tells a window row, in the words of the road.
struct Way {
  std::string_view before;         // the lesson told right before it, if any
  bool comesUnderHerLine = false;  // her line shows over no window, and the window comes in front under it
};

Way WayOf(const LessonMet& met) {
  const std::string_view lesson = met.tutorial;
  const auto after = std::ranges::find(kToldOverTheirWindowAfterAnother, lesson, &AfterTheLessonBefore::lesson);
  if (after == std::end(kToldOverTheirWindowAfterAnother)) return {};
  return {.before = after->before, .comesUnderHerLine = after->comesUnderHerLine};
}

void LessonsMetTest::RestTheWindowRowsLobby(const LessonMet& met) {
  if (!WayOf(met).comesUnderHerLine) return Play("until playButton\nwait 3");
  rowsLobby_.reset();
  rowsLobby_.emplace(game, met);
}

// A window row against the lessons that a road told.
void HoldAgainst(const LessonMet& met, const std::vector<LessonsTold::Told>& all) {
  const std::string_view lesson = met.tutorial;
  const auto told = std::ranges::find(all, lesson, &LessonsTold::Told::lesson);
  ASSERT_NE(told, all.end()) << "the road never told " << lesson;
  EXPECT_EQ(met.level, told->level) << lesson << " is listed before level " << met.level << ", and told before level "
                                    << told->level;
  const std::string_view window = WindowOf(met.place);
  std::vector<std::string> inFront{told->spokeOver};
  for (const LessonsTold::Opened& opened : told->opened) inFront.push_back(opened.window);
  const std::string road = fmt::format("her line showed over {}, with {} in front as it was told", told->spokeOver,
                                       fmt::format("{}", inFront));
  const Way way = WayOf(met);
  // Her line shows over the window, or the window comes under it while it shows: a window that comes only once her
  // line has gone, as the booster's slot for a finger alone, is no window that her line is told over.
  if (way.comesUnderHerLine) {
    EXPECT_EQ(told->spokeOver, "no window") << lesson << " is listed as told in the lobby, and " << road;
    const auto under = std::ranges::find(told->opened, window, &LessonsTold::Opened::window);
    EXPECT_TRUE(under != told->opened.end() && under->framesIn >= told->spokeAfter &&
                (told->spokeUntil < 0 || under->framesIn < told->spokeUntil))
        << lesson << " is listed with " << window << " coming under her line, and " << road << ", her line gone "
        << told->spokeUntil << " frames in";
  } else {
    EXPECT_EQ(told->spokeOver, window) << lesson << " is listed as told over " << window << ", and " << road;
  }
  const std::string toldBefore = told == all.begin() ? std::string() : std::prev(told)->lesson;
  if (!way.before.empty())
    EXPECT_EQ(toldBefore, way.before) << lesson << " is listed as told after " << way.before << ", and the road told "
                                      << (toldBefore.empty() ? std::string("nothing") : toldBefore) << " before it";
  // A lesson that the road begins in the frame that ends another is told after that one, as the lists must say.
  EXPECT_EQ(told->after, way.before) << lesson << " is listed as told after "
                                     << (way.before.empty() ? std::string_view("no other") : way.before)
                                     << ", and the road began it as " << told->after << " ended";
}

TEST_F(LessonsMetTest, EachWindowRowIsToldWhereAndAsANewPlayersGameTellsIt) {
  StartAt(game, 1);
  const LessonsTold road(game);
  Play(fmt::format("play-to {}", kRoadsEnd));
  for (const LessonMet& met : kWindowLessonsMet) {
    if (met.afterLeavingItsLevel) continue;
    const auto off = std::ranges::find(kOffTheRoad, std::string_view(met.tutorial), &OffTheRoad::lesson);
    if (off == std::end(kOffTheRoad)) {
      HoldAgainst(met, road.All());
    } else {
      EXPECT_EQ(std::ranges::find(road.All(), met.tutorial, &LessonsTold::Told::lesson), road.All().end())
          << met.tutorial << " is " << off->why << ", and the road told it";
    }
  }
}

// A row told in the lobby that leaving its level leads back to, on a new player's road that leaves it so.
TEST_F(LessonsMetTest, EachWindowRowToldAfterLeavingALevelIsToldWhereAndAsThatRoadTellsIt) {
  int rows = 0;
  for (const LessonMet& met : kWindowLessonsMet) {
    if (!met.afterLeavingItsLevel) continue;
    ++rows;
    StartAt(game, 1);
    const LessonsTold road(game);
    Play(fmt::format("play-to {}\n{}until playButton\nplay-to {}", met.level, kLeaveTheLevel, met.level + 1));
    HoldAgainst(met, road.All());
  }
  EXPECT_GT(rows, 0);
}

// The window rows' tests tell her line over the window that the row opens, at rest: that window must be one that her
// line shows over in a new player's game, by the words that it shows as well as its template. The keys' lesson is told
// over the window of the replay, level 3-2, that the replay's finger opens, not over level 6's, and the quick shoes'
// over a window where the player has just ticked them, at the reminder's finger.
TEST_F(LessonsMetTest, EachWindowRowOpensAWindowThatHerLineShowsOverOnTheRoad) {
  const auto onTheRoad = WhatHerLinesShowOver(fmt::format("play-to {}", kRoadsEnd));
  const auto afterLeaving = [&] {
    for (const LessonMet& met : kWindowLessonsMet) {
      if (met.afterLeavingItsLevel)
        return WhatHerLinesShowOver(
            fmt::format("play-to {}\n{}until playButton\nplay-to {}", met.level, kLeaveTheLevel, met.level + 1));
    }
    return std::map<std::string, std::set<std::string>>{};
  }();
  for (const LessonMet& met : kWindowLessonsMet) {
    const std::string lesson = met.tutorial;
    if (std::ranges::find(kOffTheRoad, lesson, &OffTheRoad::lesson) != std::end(kOffTheRoad)) continue;
    const auto& road = met.afterLeavingItsLevel ? afterLeaving : onTheRoad;
    const auto over = road.find(lesson);
    ASSERT_NE(over, road.end()) << "the road never showed a line of " << lesson;
    const std::string opened = WindowTheRowOpens(met);
    EXPECT_TRUE(over->second.contains(opened))
        << lesson << "'s row tells her line over " << opened << ", and on the road her line showed over "
        << fmt::format("{}", over->second);
  }
}

// The lobby rows that stand where a player other than the bot meets their lesson, each for a reason of her own.
constexpr OffTheRoad kLobbyRowsOfOtherPlayers[] = {
    {"key_intro", "told in the lobby to a player who has replayed level 3-2 already, whom the replay's lesson skips"},
    {"key_intro_state_remove_keys", "the same, where the map has no keys"},
    {"home_decor_unlock", "told once the player's stars reach the home's, sooner for a player of more stars"},
    {"collection_book_vip_invite", "told once the first VIP's cards are all collected, as the cards fall"},
    {"spa_rank", "told after the first VIP's visit, which the cards collected bring sooner or later"},
};

// Each lobby row of the road's game, with keys on the map or without, from one level up to another stands where the
// road tells its lesson in the lobby: before its level, her line first showing over no window. A row that stands for
// another player stands where the road does not tell it so, or it would be the road's.
void HoldTheLobbyRowsAgainst(const std::vector<LessonsTold::Told>& road, int fromLevel, int toLevel,
                             bool keyless = false) {
  for (const LessonMet& met : kLobbyLessonsMet) {
    if (met.keyless != keyless || met.level < fromLevel || met.level >= toLevel) continue;
    const std::string_view lesson = met.tutorial;
    const auto told = std::ranges::find_if(
        road, [&](const LessonsTold::Told& told) { return told.lesson == lesson && told.level == met.level; });
    const auto another = std::ranges::find(kLobbyRowsOfOtherPlayers, lesson, &OffTheRoad::lesson);
    if (another != std::end(kLobbyRowsOfOtherPlayers)) {
      EXPECT_TRUE(told == road.end() || told->spokeOver != "no window")
          << lesson << " is listed in the lobby before level " << met.level << " as " << another->why
          << ", and the road tells it there itself";
      continue;
    }
    std::vector<std::string> elsewhere;
    for (const LessonsTold::Told& other : road) {
      if (other.lesson == lesson)
        elsewhere.push_back(fmt::format("before level {} over {}", other.level, other.spokeOver));
    }
    if (told == road.end()) {
      ADD_FAILURE() << lesson << " is listed in the lobby before level " << met.level
                    << ", and the road told it there never; it told it " << fmt::format("{}", elsewhere);
      continue;
    }
    EXPECT_EQ(told->spokeOver, "no window") << lesson << " is listed in the lobby before level " << met.level
                                            << ", and her line showed over " << told->spokeOver;
  }
}

TEST_F(LessonsMetTest, EachLobbyRowOnTheRoadStandsWhereANewPlayersGameTellsItsLessonInTheLobby) {
  StartAt(game, 1);
  const LessonsTold road(game);
  Play(fmt::format("play-to {}", kRoadsEnd));
  HoldTheLobbyRowsAgainst(road.All(), 1, kRoadsEnd);
}

// And the rows of the game whose map has no keys, on such a road through the keys' lesson: that lesson too is told over
// the window of level 3-2 that the replay's finger opens, so its lobby row is another player's, as the keys' is.
TEST_F(LessonsMetTest, EachKeylessLobbyRowStandsWhereANewPlayersGameWithoutKeysTellsIt) {
  constexpr int kKeylessRoadsEnd = 7;
  StartAt(game, 1);
  G::gameConfig->abTestConfig.removeKeys = true;
  const LessonsTold road(game);
  Play(fmt::format("play-to {}", kKeylessRoadsEnd));
  const auto keys =
      std::ranges::find(road.All(), std::string_view("key_intro_state_remove_keys"), &LessonsTold::Told::lesson);
  ASSERT_NE(keys, road.All().end()) << "the road without keys never told their lesson";
  EXPECT_EQ(keys->spokeOver, "PreLevelWindowAdapter");
  HoldTheLobbyRowsAgainst(road.All(), 1, kKeylessRoadsEnd, true);
}

// A new player's game begun on the Thursday on which the endless level's event has begun, so that its lesson is met
// as the level that unlocks it is reached.
void StartOnTheEndlessLevelsDay(DrivenGame& game) {
  const auto endless = std::ranges::find_if(kLobbyLessonsMet, &LessonMet::whileTheEndlessLevelRuns);
  ASSERT_NE(endless, std::end(kLobbyLessonsMet));
  WallClock::UseVirtualTime(DayToMeet(*endless));
  StartAt(game, 1);
}

// The lobby rows past the first road's end, on a road through the first map's end and the next map's lesson, played
// from the Thursday on which the endless level's event has begun, so that its lesson is met as the level that unlocks
// it is reached. Rows once stood where no road tells their lesson: the new spa's at level 45, which is had at 16 and
// never again, the new currency's and the home's teaser at 40, which no road tells, the endless level's at 40, before
// its level, the home's new room at 50, told at 54, and the next map's at 60, told at the map's end, before 101.
TEST_F(LessonsMetTest, EachLobbyRowPastTheFirstRoadStandsWhereANewPlayersGameTellsItsLessonInTheLobby) {
  StartOnTheEndlessLevelsDay(game);
  const LessonsTold road(game);
  Play(fmt::format("play-to {}", kFarRoadsEnd));
  HoldTheLobbyRowsAgainst(road.All(), kRoadsEnd, kFarRoadsEnd);
}

// The lobby rows' tests tell each line over the lobby at rest: on the road the map must rest under that line too, in
// the frames that the player sees. After the first chest's claim the map scrolls back to the level reached and then
// opens its window, all under the upgrades' first line, so that her words stand over pins that slide beneath them: a
// lobby row of that line would tell it over a map that stands still, which no player sees. The home's teaser, which the
// game begins as the lobby comes back from level 29, sees the map move on to the level reached only while the cover
// hides the whole screen, and shows over the map at rest from the cover's first faded frame, which the player sees.
TEST_F(LessonsMetTest, EachLobbyRowsLineShowsOverAMapAtRestOnTheRoad) {
  StartAt(game, 1);
  // For each lesson, how far the map slid while her line showed in the lobby: the least and the most of the left edge
  // of the spa that the map showed first as her line came.
  struct Slide {
    Ref<SceneObject> spa;
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
  };
  std::map<std::string, Slide> slid;
  const Connection watching = game.afterFrame.Add([&] {
    const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : std::string();
    const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
    if (lesson.empty() || !dialog || !ScreenSpace::IsVisible(dialog) || FrontWindow() || !G::sagaMapWindow ||
        UnderAWholeCover())
      return;
    // The spa's page that shows as her line first does, wherever the map stands.
    const auto& views = G::sagaMapWindow->mapScroller->views;
    const auto shown = std::ranges::find_if(
        views, [](const Ref<SagaMapLocationView>& view) { return view && ScreenSpace::IsVisible(view->Owner()); });
    auto at = slid.find(lesson);
    if (at == slid.end()) {
      if (shown == views.end()) return;
      at = slid.emplace(lesson, Slide{.spa = (*shown)->Owner()}).first;
    }
    Slide& slide = at->second;
    if (!slide.spa || !ScreenSpace::IsVisible(slide.spa)) return;
    const float left = ScreenSpace::RectOf(slide.spa).min.x;
    slide.least = std::min(slide.least, left);
    slide.most = std::max(slide.most, left);
  });
  Play(fmt::format("play-to {}", kRoadsEnd));
  watching.Disconnect();
  constexpr float kStill = 1;
  for (const LessonMet& met : kLobbyLessonsMet) {
    const auto at = slid.find(met.tutorial);
    if (met.keyless || met.level >= kRoadsEnd || at == slid.end()) continue;
    EXPECT_LE(at->second.least, at->second.most)
        << met.tutorial << "'s line showed over the lobby on the road, and the map under it was never measured";
    EXPECT_LE(at->second.most - at->second.least, kStill)
        << met.tutorial << "'s lobby row tells her line over a map at rest, and on the road the map slid from "
        << at->second.least << " to " << at->second.most << " under it";
  }
}

// A window row of a variant of the game stands where a new player's game of that variant tells its lesson, and is told
// there as the lists say: where the upgrades fill the window before a level, the first window that carries them, level
// 8's, which the first chest's claim opens, tells her lesson of the upgrades to a player who has never upgraded, after
// the chests' lesson, where its row once stood before level 12, at which a made-up save has upgraded already.
TEST_F(LessonsMetTest, TheUpgradeScreensRowStandsWhereANewPlayerOfThatVariantMeetsIt) {
  const auto row = std::ranges::find(kWindowLessonsMet, LessonPlace::UpgradeScreen, &LessonMet::place);
  ASSERT_NE(row, std::end(kWindowLessonsMet));
  StartAt(game, 1);
  AsThePlayerOfItsVariant(*row);
  const LessonsTold road(game);
  Play(fmt::format("play-to {}", row->level + 1));
  HoldAgainst(*row, road.All());
}

// The upgrade screen's row opens the screen that her line shows over on the road of its variant, at the same moment:
// as her hint to tap shows, which a player who reads her line waits for. By then the screen has scrolled on to the card
// just unlocked, on the road as on the row, where the road's bot, which taps her line away sooner, saw the list from
// its start. The road is the bot's to the lobby before level 8, and from there as the row plays it: a quick player
// taps her way through the chests' lesson that the lobby's pass tells, the chest and its claim, and reads the
// upgrades' first line over the screen that the claim opens.
TEST_F(LessonsMetTest, TheUpgradeScreensRowOpensTheScreenThatHerLineShowsOverOnThatVariantsRoad) {
  constexpr int kMovesToTheLessonBefore = 60;
  const auto row = std::ranges::find(kWindowLessonsMet, LessonPlace::UpgradeScreen, &LessonMet::place);
  ASSERT_NE(row, std::end(kWindowLessonsMet));
  StartAt(game, 1);
  AsThePlayerOfItsVariant(*row);
  Play(fmt::format("play-to {}", row->level));
  // The bot plays on, a move at a time, until the lobby's pass begins the lesson before: the lobby first shows what
  // level 7 earned and welcomes the player to the wheel.
  const std::string_view before = WayOf(*row).before;
  for (int move = 0; G::tutorialService->ActiveTutorial != before; ++move) {
    ASSERT_LT(move, kMovesToTheLessonBefore) << "the variant's road never told " << before;
    Play("play-for 0.3");
  }
  TapTheWayFromTheLessonBefore(game, row->tutorial);
  Play("until Dialog\nuntil tapToContinue");
  const std::string road = InFrontOfHerLine();
  EXPECT_EQ(WindowTheRowOpens(*row), road)
      << row->tutorial << "'s row tells her line over another screen than the road";
}

// Each line that a new player's road shows over the lobby is told by a row at the level before which the road shows it,
// and so timed as it is met: a lobby row of its lesson, a window row whose window comes under that line, or a lesson
// that the lobby's pass tells right after another. A line that no row tells is one that the benchmark never times, as
// the home's teaser once, which a new player meets before level 30, and the replay's, which the lobby tells as its
// queue ends after level 5; and a row of its lesson at another level times it over a lobby that the player does not
// have then, as the teaser's once stood before level 40, where the unlock's lesson is told in its place.
TEST_F(LessonsMetTest, EachLineThatTheRoadShowsOverTheLobbyIsToldByARow) {
  StartAt(game, 1);
  // Each lesson whose line showed over the lobby, with the level to play next then.
  std::set<std::pair<std::string, int>> overTheLobby;
  const Connection watching = game.afterFrame.Add([&] {
    const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : std::string();
    const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
    if (!lesson.empty() && dialog && ScreenSpace::IsVisible(dialog) && !FrontWindow() &&
        G::sceneLoader->StageType == StageType::Lobby)
      overTheLobby.emplace(lesson, G::sagaMapService->GetMaxTotalUnlockedLevel());
  });
  Play(fmt::format("play-to {}", kRoadsEnd));
  watching.Disconnect();
  for (const auto& [lesson, level] : overTheLobby) {
    const bool lobbyRow = std::ranges::any_of(kLobbyLessonsMet, [&](const LessonMet& met) {
      return !met.keyless && met.tutorial == lesson && met.level == level;
    });
    const bool underHerLine = std::ranges::any_of(kWindowLessonsMet, [&](const LessonMet& met) {
      return met.tutorial == lesson && met.level == level && WayOf(met).comesUnderHerLine;
    });
    const bool quick = std::ranges::any_of(kQuickLessonsMet, [&](const QuickLessonsMet& met) {
      return (met.first == lesson || met.second == lesson) && met.level + 1 == level;
    });
    EXPECT_TRUE(lobbyRow || underHerLine || quick)
        << lesson << "'s line shows over the lobby on the road before level " << level << ", and no row tells it there";
  }
}

// The rows whose lesson's start rule a made-up save does not hold, each for a reason of the player's own.
constexpr OffTheRoad kRulesNotHeld[] = {
    {"upgrade_reminder", "told after a level lost"},
    {"prelevel_tutorial", "told before the keys' lesson, which a made-up save has seen with every other"},
    {"new_spa_intro", "told by the chest's claim once it has claimed the spa, which the row's save has still to claim"},
    {"next_map", "told while the map's last chest is still to claim, which a made-up save has claimed"},
    {"next_map_state_remove_keys", "the same, where the map has no keys"},
    {"collection_book_vip_invite",
     "told once the first VIP's cards are all collected, which a made-up save has none of"},
    {"spa_rank", "told after the first VIP's visit, which a made-up save has not had"},
    {"endless_level_unlocked", "told while the endless level's event runs, on the days of the week that it runs"},
};

// Whether the pass would begin the row's lesson where its row tells it, as it begins it for the player whom the game
// tells it.
void ExpectItWouldBegin(const LessonMet& met, std::string_view where) {
  const Ref<TutorialActions>& record = LessonRecord(met.tutorial);
  if (!record) return;
  EXPECT_TRUE(G::tutorialService->CanStartTutorial(met.tutorial, record, true))
      << met.tutorial << "'s " << where << " row before level " << met.level
      << " tells it on a save on which it would not begin";
}

bool RuleHeld(const LessonMet& met) {
  return std::ranges::find(kRulesNotHeld, std::string_view(met.tutorial), &OffTheRoad::lesson) ==
         std::end(kRulesNotHeld);
}

// Each window row's made-up save is one on which its lesson's own start rule holds as the pass begins it: the upgrade
// screen's lesson points at an upgrade that the purse can pay for, which a save that held the chest's coins alone
// could not.
TEST_F(LessonsMetTest, EachWindowRowsSaveIsOneOnWhichItsLessonWouldBegin) {
  for (const LessonMet& met : kWindowLessonsMet) {
    if (!RuleHeld(met)) continue;
    WindowTheRowOpens(met);
    ExpectItWouldBegin(met, "window");
  }
}

// And each lobby row's, in the lobby at rest: the home's unlock is told on the stars that open it, and its new room
// once the first is finished, which a made-up save without stars and with a home never opened holds neither of.
TEST_F(LessonsMetTest, EachLobbyRowsSaveIsOneOnWhichItsLessonWouldBegin) {
  for (const LessonMet& met : kLobbyLessonsMet) {
    if (!RuleHeld(met)) continue;
    StartAt(game, met.level, SaveOf(met));
    if (met.keyless) G::gameConfig->abTestConfig.removeKeys = true;
    const TheRowsLobby lobby(game, met);
    ExpectItWouldBegin(met, "lobby");
    G::gameConfig->abTestConfig.removeKeys = false;
  }
}

// The keys' lobby rows stand for a player who has replayed level 3-2 already, whom the replay's lesson skips: her save
// holds the replay won, with its star and the second of level 3's stars on its pin under her line, where a save on
// which the replay's lesson would still begin is the road's before the replay, whose keys' lesson is told over 3-2's
// window.
TEST_F(LessonsMetTest, TheKeysLobbyRowsSaveIsOneThatTheReplaysLessonSkips) {
  int rows = 0;
  for (const LessonMet& met : kLobbyLessonsMet) {
    if (!std::string_view(met.tutorial).starts_with("key_intro")) continue;
    ++rows;
    StartAt(game, met.level, SaveOf(met));
    EXPECT_FALSE(G::tutorialService->CanStartTutorial("replay_level", LessonRecord("replay_level"), true))
        << met.tutorial << "'s lobby row before level " << met.level << " tells it on a save that has not replayed "
        << "level 3-2";
  }
  EXPECT_GT(rows, 0);
}

// What her words keep clear of, the control that her finger points at next, and whether the player sees it there.
std::string WhatSheWillPointAt() {
  const Ref<SceneObject> target = G::dialogUiFactory ? G::dialogUiFactory->KeepClearOf : nullptr;
  if (!target) return "nothing";
  const bool inSight = ScreenSpace::IsVisible(target) && OnScreen::RectOf(target).has_value();
  return fmt::format("{}, {}", target->name, inSight ? "in sight" : "out of sight");
}

std::string LessonsMetTest::ShownUnderTheRowsLine(const LessonMet& met, const std::function<std::string()>& shown) {
  const std::optional<Task<>> told = TellTheLobbyRow(met);
  Play("until Dialog\nuntil tapToContinue");
  return shown();
}

void LessonsMetTest::HoldEachLobbyRowAgainstTheRoad(int roadsEnd, const std::function<std::string()>& shown,
                                                    std::string_view what, ReadUnderHerLine when) {
  ::HoldEachLobbyRowAgainstTheRoad(
      game, roadsEnd, shown,
      [&](const LessonMet& met, const std::string& road) {
        EXPECT_EQ(ShownUnderTheRowsLine(met, shown), road)
            << met.tutorial << "'s lobby row before level " << met.level << " shows " << what
            << " so, and the road's lobby under her line shows it so";
      },
      when);
}

std::optional<Task<>> LessonsMetTest::TellTheLobbyRow(const LessonMet& met) {
  StartAt(game, met.level, SaveOf(met));
  rowsLobby_.reset();
  rowsLobby_.emplace(game, met);
  const Ref<TutorialActions>& record = LessonRecord(met.tutorial);
  rowsLobby_->BeginHerLine();
  if (!met.byTheChestsFlow) return G::tutorialService->PlayAsActive(record);
  G::userData->Tutorial.ResetTutorial(record->type);
  ClaimsTheNewSpa claims;
  const Connection claiming = game.beforeFrame.Add([&claims] { claims.Tap(); });
  const bool begun = game.WaitUntil([&] { return G::tutorialService->ActiveTutorial == met.tutorial; });
  claiming.Disconnect();
  if (!begun) throw DriveError(fmt::format("the chest's flow never told {}", met.tutorial));
  return std::nullopt;
}

// The last level to play on the road through the home: past the lesson of its second room.
constexpr int kHomesRoadsEnd = 55;

// Each lobby row, its save made up as the benchmark makes it, tells her line over a lobby that shows what her finger
// points at as the road's lobby shows it under that line: the home's door, which a player told of the home has in the
// lobby with the stars that it counts, where a made-up save without stars shows no door at all; so that her line is
// timed and placed beside the control that she speaks of.
TEST_F(LessonsMetTest, EachLobbyRowShowsWhatHerFingerPointsAtAsTheRoadsLobbyDoes) {
  StartAt(game, 1);
  const auto onTheRoad = ShownAsEachLessonIsToldInTheLobby(game, kHomesRoadsEnd, WhatSheWillPointAt);
  for (const LessonMet& met : kLobbyLessonsMet) {
    const auto road = onTheRoad.find(met.tutorial);
    if (met.keyless || met.level >= kHomesRoadsEnd || road == onTheRoad.end()) continue;
    EXPECT_EQ(ShownUnderTheRowsLine(met, WhatSheWillPointAt), road->second.shown)
        << met.tutorial << "'s lobby row before level " << met.level << " shows what her finger points at so, and the "
        << "road's lobby under her line shows it so";
  }
}

// The chest and the spa that the map has claimed last, as the lobby shows them: a full chest still to claim shows
// on the map where it stands, a claimed spa brings its pins and its Upgrade button in.
std::string TheMapsClaims() {
  const auto& progress = G::userData->Progress;
  return fmt::format("chest {} and spa {} claimed", progress.SagaChestClaimedId, progress.SageLocationClaimedId);
}

void LessonsMetTest::HoldEachLobbyRowPastTheFirstRoadAgainstTheRoad(const std::function<std::string()>& shown,
                                                                    std::string_view what, ReadUnderHerLine when) {
  StartOnTheEndlessLevelsDay(game);
  const auto onTheRoad = ShownAsEachLessonIsToldInTheLobby(game, kFarRoadsEnd, shown, when);
  int rows = 0;
  for (const LessonMet& met : kLobbyLessonsMet) {
    const auto road = onTheRoad.find(met.tutorial);
    if (met.keyless || met.level <= kRoadsEnd || road == onTheRoad.end() || road->second.level != met.level) continue;
    ++rows;
    WallClock::UseVirtualTime(DayToMeet(met));
    EXPECT_EQ(ShownUnderTheRowsLine(met, shown), road->second.shown)
        << met.tutorial << "'s lobby row before level " << met.level << " " << what << ", and the road's lobby "
        << "under her line these";
  }
  EXPECT_GT(rows, 0);
}

// The lobby rows past the first road's end tell her line over the claims that the road's lobby holds under it, on
// the road through the first map's end from the Thursday on which the endless level's event has begun: the endless
// level's row once claimed the first map's last chest and Bamboo Grove ahead, and she stepped out of the way of the
// spa's Upgrade button there, where the road's lobby, the chest still full, has no Upgrade button and leaves her room;
// and the new room's at level 54 claimed the chest that level 53's keys filled, which the road's lobby under her line
// has still to claim.
TEST_F(LessonsMetTest, EachLobbyRowPastTheFirstRoadHoldsTheClaimsOfTheRoadsLobby) {
  HoldEachLobbyRowPastTheFirstRoadAgainstTheRoad(TheMapsClaims, "holds those claims");
}

// Whether her figure stands beside her words over the lobby through her first line of each lesson told there: a
// letter for each run of frames, S where she stands, O where she has stepped out of the way and left her words to
// speak alone.
class WhetherSheShows {
 public:
  explicit WhetherSheShows(DrivenGame& game) : watching_(game, [this] { Look(); }) {}
  std::string Of(std::string_view lesson) const {
    const auto read = read_.find(std::string(lesson));
    return read == read_.end() ? std::string() : read->second.runs;
  }

 private:
  struct Read {
    std::string runs;
    bool gone = false;
  };
  void Look() {
    const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : std::string();
    if (lesson.empty() || FrontWindow()) return;
    Read& read = read_[lesson];
    const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
    const bool shows = dialog && ScreenSpace::IsVisible(dialog) && !UnderAWholeCover();
    if (read.gone || !shows) {
      read.gone = read.gone || (!read.runs.empty() && !dialog);
      return;
    }
    const char now = LessonWords::ShownFigures().empty() ? 'O' : 'S';
    if (read.runs.empty() || read.runs.back() != now) read.runs += now;
  }
  std::map<std::string, Read> read_;
  EachFrameWatch watching_;
};

// On the wide screens too a new player's lobby shows her beside her words, or has her out of the way, in every frame
// of her first line as the lesson's row does: before level 30 at 1218 x 562 she stood beside the home's teaser over
// the pins won as her line began, and stepped out of the way as the hint to tap showed, her words then speaking
// alone, where the row keeps her beside them throughout.
TEST_F(LessonsMetTest, EachLobbyRowShowsHerOnTheWideScreensAsTheRoadsLobbyDoes) {
  constexpr int kWideWidth = 1218, kWideHeight = 562;
  StartAt(game, 1);
  Screen::Resize(kWideWidth, kWideHeight);
  std::map<std::string_view, std::string> road;
  std::vector<LessonsTold::Told> all;
  {
    const LessonsTold told(game);
    const WhetherSheShows onTheRoad(game);
    PlayTo(game, kRoadsEnd);
    for (const LessonMet& met : kLobbyLessonsMet) road[met.tutorial] = onTheRoad.Of(met.tutorial);
    all = told.All();
  }
  int rows = 0;
  for (const LessonMet& met : kLobbyLessonsMet) {
    const auto first = std::ranges::find(all, std::string(met.tutorial), &LessonsTold::Told::lesson);
    const bool keptForAnother = std::ranges::find(kLobbyRowsOfOtherPlayers, std::string_view(met.tutorial),
                                                  &OffTheRoad::lesson) != std::end(kLobbyRowsOfOtherPlayers);
    if (met.keyless || keptForAnother || first == all.end() || first->level != met.level) continue;
    ++rows;
    StartAt(game, met.level, SaveOf(met));
    Screen::Resize(kWideWidth, kWideHeight);
    TheRowsLobby lobby(game, met);
    const WhetherSheShows inTheRow(game);
    lobby.BeginHerLine();
    const Task<> telling = G::tutorialService->PlayAsActive(LessonRecord(met.tutorial));
    Play("until Dialog\nuntil tapToContinue\nwait 1");
    EXPECT_EQ(road[met.tutorial], inTheRow.Of(met.tutorial))
        << met.tutorial << " before level " << met.level << " at " << kWideWidth << "x" << kWideHeight
        << ": the road's lobby, and then the row's (S she stands beside her words, O she steps out)";
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  EXPECT_GT(rows, 0);
}

// The home's door in the lobby as a player sees it: hidden, or what it reads, the stars held or the teaser's way to
// the unlock, and whether its mark calls her in to spend them.
std::string TheHomesDoor() {
  const Ref<HomeDecorLobbyHUD> door = G::lobbyUI ? G::lobbyUI->homeDecorHUD : nullptr;
  if (!door || !ScreenSpace::IsVisible(door->Owner()) || !OnScreen::RectOf(door->Owner())) return "no door";
  const bool marked = door->rootNotif && ScreenSpace::IsVisible(door->rootNotif);
  return fmt::format("a door reading {}{}", OnScreen::TextsOf(door->Owner()), marked ? ", marked" : "");
}

// And each lobby row that the road tells at the same level shows the home's door as the road's lobby shows it under
// that line: the stars of every level won, the replay of 3-2 that the replay's lesson has a new player play among
// them, open the teaser's door at 30 stars; and under the new room's lesson the first room has just been finished,
// the second not yet entered, with the stars that its last piece left; and at the first map's end, under the next
// map's lesson, the stars that a player has who visits her home where a full chest waits, filling the slots that her
// stars pay for, with the mark of the pieces that the levels won since unlocked.
TEST_F(LessonsMetTest, EachLobbyRowShowsTheHomesDoorAsTheRoadsLobbyDoes) {
  HoldEachLobbyRowAgainstTheRoad(kFarRoadsEnd, TheHomesDoor, "the home");
}

// The lives in the lobby's bar as a player sees them: their count, or the endless lives that a claim gave while they
// run.
std::string TheLives() {
  const auto all = Scene::FindAll<EnergyDisplayUI>();
  const auto shown = std::ranges::find_if(all, [](const Ref<EnergyDisplayUI>& lives) {
    return lives && ScreenSpace::IsVisible(lives->Owner()) && OnScreen::RectOf(lives->Owner());
  });
  if (shown == all.end()) return "no lives shown";
  const Ref<EnergyDisplayUI>& lives = *shown;
  if (lives->State() == EnergyDisplayUI::EnergyState::Infinite) return "endless lives";
  return fmt::format("lives {}", OnScreen::TextsOf(lives->Owner()));
}

// The lobby's objects in sight whose name begins so, by name.
std::string InSightNamed(std::string_view prefix) {
  std::vector<std::string> names;
  const std::function<void(const Ref<SceneObject>&)> look = [&](const Ref<SceneObject>& object) {
    if (object->name.starts_with(prefix) && ScreenSpace::IsVisible(object) && OnScreen::RectOf(object)) {
      names.push_back(object->name);
    }
    for (const Ref<SceneObject>& child : object->Children()) look(child);
  };
  if (G::lobbyUI) look(G::lobbyUI->Owner());
  return names.empty() ? "none" : fmt::format("{}", names);
}

// The cash race's badge in the lobby as a player sees it: whether it shows, its race running; not its points, which the
// coins of a player's levels change.
std::string TheCashRacesBadge() {
  const Ref<DollarDashBadge> badge = G::lobbyUI ? G::lobbyUI->dollarDashBadge : nullptr;
  const bool shown = badge && ScreenSpace::IsVisible(badge->Owner()) && OnScreen::RectOf(badge->Owner());
  return shown ? "shown" : "none";
}

// The spa pass's badge in the lobby as a player sees it: the rewards that wait for her claim, and whether it tells of
// something new rather than the time left. The pass counts the tiers that the points of her levels reached and those
// that she claimed.
std::string TheSpaPassesBadge() {
  for (const Ref<SpaPassBadgeView>& badge : Scene::FindAll<SpaPassBadgeView>()) {
    if (!badge || !ScreenSpace::IsVisible(badge->Owner()) || !OnScreen::RectOf(badge->Owner())) continue;
    const bool waiting = badge->notificationObject && ScreenSpace::IsVisible(badge->notificationObject);
    const bool news = badge->unseenPanelObject && ScreenSpace::IsVisible(badge->unseenPanelObject);
    return fmt::format("{} waiting{}", waiting ? badge->unclaimedAmountText->GetText() : "none",
                       news ? ", something new" : "");
  }
  return "none";
}

// And the time left that the badge reads where it tells of nothing new: the pass runs from the level that unlocked
// it, which on the road had run an hour and a quarter by level 54, where the badge reads "27d 22h", and the rows' pass,
// begun as their save boots, read "27d 23h".
std::string TheSpaPassesTimeLeft() {
  for (const Ref<SpaPassBadgeView>& badge : Scene::FindAll<SpaPassBadgeView>()) {
    if (!badge || !ScreenSpace::IsVisible(badge->Owner()) || !OnScreen::RectOf(badge->Owner())) continue;
    const bool timed = badge->timerPanelObject && ScreenSpace::IsVisible(badge->timerPanelObject);
    return timed ? badge->timeText->GetText() : "not shown";
  }
  return "none";
}

// What the lobby's bars and badges show a player under her line, beside what her finger points at: each depends on
// what the save holds of her road, the events and the adverts that it met.
struct InTheLobby {
  std::string_view what;
  std::string (*shown)();
  // Under the line of that lesson a row's lobby shows it otherwise than the road's, for a reason of the road's own.
  std::string_view otherwiseUnder = {}, why = {};
};
constexpr InTheLobby kInTheLobby[] = {
    {"the adverts' pill", [] { return InSightNamed("temporaryNoAdsPill"); }},
    {"the adverts' badge", [] { return InSightNamed("adsOfferBadge"); }, "next_map",
     "before level 101 road and row alike hold no time without adverts and the offer of their removal, and each slot "
     "of the lobby's right side shows its first badge: the schedule's sales, buy one get two and the popcorn sale, "
     "which the row joins as it fetches the day's schedule, for the reason that the cash race's entry gives, come "
     "before \"No ads\" in the slot that it holds on the road"},
    {"the lives", TheLives},
    {"the cash race's badge", TheCashRacesBadge, "next_map",
     "before level 101 the race is the live events' schedule's, which a game joins only as it fetches the day's "
     "schedule past level 66: the road fetched it at level 1 and plays on to 101 in one session, where the row boots "
     "there and joins it at once, as a player who has started the game again since level 66 does"},
    {"the offers' badges", [] { return InSightNamed("offer_popup_"); }},
    {"the book's mark", [] { return InSightNamed("redDotNotif"); }},
    {"the spa pass's badge", TheSpaPassesBadge},
    {"the spa pass's time left", TheSpaPassesTimeLeft, "next_map",
     "before level 101 the road's pass had run 3 h 13 min, its bot slower past level 54 than the two minutes a level "
     "of the rows' clock, which runs it 2 h 34 min: \"27d 20h\" against \"27d 21h\""},
};

std::string AllThatTheLobbyShows() {
  const std::string_view lesson = G::tutorialService->ActiveTutorial;
  std::vector<std::string> shown;
  for (const InTheLobby& each : kInTheLobby) {
    shown.push_back(fmt::format("{}: {}", each.what, lesson == each.otherwiseUnder ? each.why : each.shown()));
  }
  return fmt::format("{}", fmt::join(shown, "; "));
}

// And each lobby row's lobby shows its bars and badges as the road's lobby shows them under that line: the adverts'
// pill and the badge that sells their removal show from level 13, where the rows' lobbies once showed neither and her
// words stood elsewhere; the endless lives that a spa's claim and the spa pass's rewards give still run some levels
// after, on a clock of two minutes a level, where the rows showed five lives full; the first cash race is won through
// by level 21, its badge gone, where the rows' lobbies ran it at 0 of 600; the book's mark calls the player to the
// customers that her levels brought, from level 8; the offer on sale is the road's; and the spa pass waits with the
// rewards of the tiers that her levels reached and its window did not show her, where the rows' pass, never reached,
// waited with its first reward, which their saves had paid already. Read as her line first shows, the rows before 14,
// 16 and 18 are held too, whose first line gives her finger no target.
TEST_F(LessonsMetTest, EachLobbyRowShowsTheLobbysBarsAndBadgesAsTheRoadsLobbyDoes) {
  HoldEachLobbyRowAgainstTheRoad(kHomesRoadsEnd, AllThatTheLobbyShows, "the lobby's bars and badges",
                                 ReadUnderHerLine::AsHerLineShows);
}

// And past the first road's end: the first cash race, won through by level 20, runs no more before the endless level's
// lesson at 41, where the rows' lobbies showed it at 0/600.
TEST_F(LessonsMetTest, EachLobbyRowPastTheFirstRoadShowsTheLobbysBarsAndBadgesAsTheRoadsLobbyDoes) {
  HoldEachLobbyRowPastTheFirstRoadAgainstTheRoad(AllThatTheLobbyShows, "shows those bars and badges",
                                                 ReadUnderHerLine::AsHerLineShows);
}

// What a player holds that the lobby's counters show under her line: the coins of the purse that the next level's spa
// pays from, and the gems.
struct Counted {
  std::string_view what;
  int64_t (*held)();
};
constexpr Counted kCounted[] = {
    {"coins", [] { return G::sagaMapService->GetCurrentMapCash(); }},
    {"gems", [] { return G::playerCurrencyService->GetCount(CurrencyType::Gems); }},
    // And the upgrades that those coins bought, of every spa claimed, which the windows before a level and the upgrade
    // screen show as bought.
    {"upgrades",
     [] {
       int64_t bought = 0;
       for (int spa = 0; spa < G::userData->Progress.SageLocationClaimedId; ++spa) {
         bought += G::upgradeService->GetUpgradeIndex(spa);
       }
       return bought;
     }},
};
using CountsHeld = std::array<int64_t, std::size(kCounted)>;
CountsHeld CountsNow() {
  CountsHeld counts{};
  std::ranges::transform(kCounted, counts.begin(), [](const Counted& counted) { return counted.held(); });
  return counts;
}

// Each row's made-up save holds coins and gems where the road's lobby holds some as far on, and no more than it: what
// the levels and the claims on the way paid at the least, less the upgrades that she bought. A purse that those coins
// leave empty holds upgrades that they could not have paid for, which no player's save holds, and the lobby and the
// windows under her line show an empty counter where a player's shows thousands; one that holds more than the road's
// holds coins that no player has there, the first spa's upgrades never bought. The road's are read in the lobby's
// first frame as far on as the row: the rows told after the first chest's claim hold its gems, and the keys' rows, for
// a player who replayed level 3-2 of her own, the replay's. The road never stops in the lobby of a row told after
// leaving its level, each of the first levels leading straight on to the next.
TEST_F(LessonsMetTest, EachRowsSaveHoldsCoinsAndGemsAtTheLeastThatTheRoadHoldsThere) {
  StartAt(game, 1);
  std::map<HowFar, CountsHeld> onTheRoad;
  const Connection watching = game.afterFrame.Add([&] {
    if (G::sceneLoader->StageType == StageType::Lobby) onTheRoad.try_emplace(HowFarNow(), CountsNow());
  });
  PlayTo(game, kRoadsEnd);
  watching.Disconnect();
  EachRowsSaveAsFarOnAs(game, onTheRoad, [](const LessonMet& met, const CountsHeld& road) {
    const CountsHeld made = CountsNow();
    for (size_t i = 0; i < std::size(kCounted); ++i) {
      const std::string row = fmt::format("{}'s row before level {} holds {} {}, and the road {}", met.tutorial,
                                          met.level, made[i], kCounted[i].what, road[i]);
      if (road[i] > 0) EXPECT_GT(made[i], 0) << row;
      EXPECT_LE(made[i], road[i]) << row;
    }
  });
}

// The claims that a player holds made: the last chest, spa and level's gift box claimed.
std::tuple<int, int, int> ClaimsMade() {
  const Progress& progress = G::userData->Progress;
  return {progress.SagaChestClaimedId, progress.SageLocationClaimedId, progress.SagaBoxClaimedId};
}

// Each row's made-up save holds at the least the gems that the claims on the road's way had paid as far on: every
// chest, spa and gift box that it holds claimed paid its gems as it was claimed, whatever the events paid beside them.
// A save that marks a claim made and leaves its goods out holds fewer.
TEST_F(LessonsMetTest, EachRowsSaveHoldsTheGemsThatTheClaimsOnTheWayPaid) {
  StartAt(game, 1);
  // The gems that came in the frames in which a claim was made, each claim paying all its goods at once.
  std::map<HowFar, int64_t> onTheRoad;
  auto claimed = ClaimsMade();
  int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems), paid = 0;
  const Connection watching = game.afterFrame.Add([&] {
    const int64_t now = G::playerCurrencyService->GetCount(CurrencyType::Gems);
    if (ClaimsMade() != claimed) paid += now - gems;
    claimed = ClaimsMade();
    gems = now;
    if (G::sceneLoader->StageType == StageType::Lobby) onTheRoad.try_emplace(HowFarNow(), paid);
  });
  PlayTo(game, kRoadsEnd);
  watching.Disconnect();
  EachRowsSaveAsFarOnAs(game, onTheRoad, [](const LessonMet& met, int64_t road) {
    const int64_t held = G::playerCurrencyService->GetCount(CurrencyType::Gems);
    EXPECT_GE(held, road) << met.tutorial << "'s row before level " << met.level << " holds " << held
                          << " gems, and the claims on the road's way there paid " << road;
  });
}

// The collection book's card beside its button as a player reads it: the mission that it announces and how far it
// moved, or none once the lobby's announcements have run.
std::string TheBooksCard() {
  const auto book = G::lobbyUI ? G::lobbyUI->collectionBookHud : nullptr;
  if (!book) return "no book";
  std::vector<std::string> words = OnScreen::TextsOf(book->Owner());
  std::erase(words, "!");
  return words.empty() ? "no card" : fmt::format("{}", words);
}

// The window rows whose line first shows over the lobby, the window coming under it after the lobby's lesson before
// it, tell her line over the lobby that the road's shows there: the lobby's flows run before its lessons, so that on
// the road the book has announced what the level before moved by the time that the managers' offer at level 30 is
// told, and the VIP's invitation after it. Told as the benchmark tells it, after a rest of three seconds, the row's
// book still announced "Win 10 levels" under both lines, over the bottom row beside her words.
TEST_F(LessonsMetTest, EachWindowRowBegunInTheLobbyShowsTheBooksCardAsTheRoadsLobbyDoes) {
  StartAt(game, 1);
  const auto onTheRoad =
      ShownAsEachLessonIsToldInTheLobby(game, kRoadsEnd, TheBooksCard, ReadUnderHerLine::AsHerLineShows);
  int rows = 0;
  for (const LessonMet& met : kWindowLessonsMet) {
    const Way way = WayOf(met);
    const auto road = onTheRoad.find(met.tutorial);
    if (!way.comesUnderHerLine || road == onTheRoad.end() || road->second.level != met.level) continue;
    ++rows;
    StartAt(game, met.level, SaveOf(met));
    RestTheWindowRowsLobby(met);
    if (way.before == "map_chest") AsBeforeTheFirstChest();
    std::optional<Task<>> inTurn;
    TapTheWayFromTheLessonBefore(game, met.tutorial,
                                 [&] { inTurn = TellInTurn(LessonRecord(way.before), LessonRecord(met.tutorial)); });
    Play("until Dialog");
    EXPECT_EQ(FrontWindow() ? "a window in front" : TheBooksCard(), road->second.shown)
        << met.tutorial << "'s window row before level " << met.level << " shows the book so as her line first shows "
        << "over the lobby, and the road's lobby so";
  }
  EXPECT_GT(rows, 0);
}

// Where her words stand on the screen: the box of the line that she says.
std::optional<Rect> WhereHerWordsStand() {
  const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
  if (!dialog) return std::nullopt;
  for (const Ref<Text>& text : dialog->GetComponentsInChildren<Text>()) {
    if (text->Owner()->name == "Line") return OnScreen::RectOf(text->Owner()->Parent());
  }
  return std::nullopt;
}

// Whether her line shows over the lobby as the player sees it: no window in front, and no cover hiding it all.
bool HerLineShowsOverTheLobby() {
  const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
  return dialog && ScreenSpace::IsVisible(dialog) && !FrontWindow() && !UnderAWholeCover();
}

// Each lobby row, its save made up and its lesson told as the benchmark does, places her words where the road's lobby
// places them under her line, as the player reads them, at the same moment of her line: the benchmark times the
// frames that search for that place and draw her words there, and the layout checks hold that place, so that a row
// whose lobby leads her words elsewhere times and checks a line that no player meets. The moment is the last at which
// the road's words had rested a while before its bot tapped them away; a line tapped away sooner is not compared, nor
// a row kept for another player.
TEST_F(LessonsMetTest, EachLobbyRowPlacesHerWordsWhereTheRoadsLobbyDoes) {
  constexpr float kSamePlace = 4;
  constexpr int kFramesAtRest = 10, kFramesToShow = 600;
  StartAt(game, 1);
  // Where her words stood in her first line that the player saw, for each lesson: the place that they last held for
  // some frames before it went, and how many frames of her line had shown by then.
  struct Read {
    Rect words, now;
    int seen = 0, seenAtRest = 0, framesThere = 0;
    bool gone = false;
  };
  std::map<std::string, Read> onTheRoad;
  const Connection watching = game.afterFrame.Add([&] {
    const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : std::string();
    if (lesson.empty()) return;
    Read& read = onTheRoad[lesson];
    const std::optional<Rect> words = HerLineShowsOverTheLobby() ? WhereHerWordsStand() : std::nullopt;
    if (read.gone || !words) {
      read.gone = read.gone || (read.seen > 0 && !words && !FrontWindow());
      return;
    }
    ++read.seen;
    read.framesThere = *words == read.now ? read.framesThere + 1 : 1;
    read.now = *words;
    if (read.framesThere >= kFramesAtRest) read.words = read.now, read.seenAtRest = read.seen;
  });
  PlayTo(game, kRoadsEnd);
  watching.Disconnect();
  for (const LessonMet& met : kLobbyLessonsMet) {
    const auto road = onTheRoad.find(met.tutorial);
    const bool keptForAnother = std::ranges::find(kLobbyRowsOfOtherPlayers, std::string_view(met.tutorial),
                                                  &OffTheRoad::lesson) != std::end(kLobbyRowsOfOtherPlayers);
    if (met.keyless || keptForAnother || met.level >= kRoadsEnd || road == onTheRoad.end() ||
        road->second.seenAtRest == 0)
      continue;
    const std::optional<Task<>> told = TellTheLobbyRow(met);
    for (int frame = 0, seen = 0; seen < road->second.seenAtRest; ++frame) {
      ASSERT_LT(frame, kFramesToShow) << met.tutorial << "'s line never showed";
      game.Step();
      if (HerLineShowsOverTheLobby()) ++seen;
    }
    const std::optional<Rect> row = WhereHerWordsStand();
    ASSERT_TRUE(row.has_value()) << met.tutorial;
    const Rect& there = road->second.words;
    const bool same = glm::all(glm::lessThanEqual(glm::abs(row->min - there.min), Vec2(kSamePlace))) &&
                      glm::all(glm::lessThanEqual(glm::abs(row->max - there.max), Vec2(kSamePlace)));
    EXPECT_TRUE(same) << met.tutorial << "'s lobby row before level " << met.level << " places her words, "
                      << road->second.seenAtRest << " frames into her line, at "
                      << fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", row->min.x, row->min.y, row->max.x, row->max.y)
                      << ", and the road's lobby places them at "
                      << fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", there.min.x, there.min.y, there.max.x,
                                     there.max.y);
  }
}

}  // namespace
