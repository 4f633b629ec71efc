// The lists of where a player meets each lesson, which the lessons' tests and the benchmark's timing of their lines go
// through, hold for a new player's game as the bot plays it: each lesson that the road tells over a window stands in
// the list at the level before which the road tells it, over the window that her line shows over or that comes in
// front under it. A row at a level where the game does not tell its lesson, as the boosters' lessons were listed a
// level after the one that unlocks their booster, and the upgrades' first lesson over the window of the level after the
// first chest's, checks a place that no player sees and times a line that no player meets.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/lessons_met.h"
#include "drive/lessons_told.h"
#include "drive/start_at.h"
#include "support/game_test.h"

namespace {

// The window that each place of the lists names, by its template.
std::string_view WindowOf(LessonPlace place) {
  switch (place) {
    case LessonPlace::Lobby: return "no window";
    case LessonPlace::LevelWindow:
    case LessonPlace::UpgradeScreen: return "PreLevelWindowAdapter";
    case LessonPlace::NewSpa: return "MapSpaLocationClaim";
    case LessonPlace::SpaPass: return "SpaPassWindow";
  }
  return {};
}

// The last level to play on the road: past the first VIP's invitation, the last of the window rows that it reaches.
constexpr int kRoadsEnd = 31;

// The window rows that the bot's road does not meet, each for a reason of the player's own: the road wins every level
// and plays the game's own variant.
struct OffTheRoad {
  std::string_view lesson, why;
};
constexpr OffTheRoad kOffTheRoad[] = {
    {"upgrade_reminder", "told after a level lost"},
    {"pre_level_upgrade_intro", "told where the upgrades fill the window before a level, a variant of the game"},
    {"prelevel_tutorial", "told in a lobby before level 6, which the levels before it, each leading to the next, skip"},
};

class LessonsMetTest : public GameTest {};

TEST_F(LessonsMetTest, EachWindowRowStandsWhereANewPlayersGameTellsItsLesson) {
  StartAt(game, 1);
  const LessonsTold road(game);
  Play(fmt::format("play-to {}", kRoadsEnd));
  for (const LessonMet& met : kWindowLessonsMet) {
    const std::string_view lesson = met.tutorial;
    const auto off = std::ranges::find(kOffTheRoad, lesson, &OffTheRoad::lesson);
    const auto told = std::ranges::find(road.All(), lesson, &LessonsTold::Told::lesson);
    if (off != std::end(kOffTheRoad)) {
      EXPECT_EQ(told, road.All().end()) << lesson << " is " << off->why << ", and the road told it";
      continue;
    }
    ASSERT_NE(told, road.All().end()) << "the road never told " << lesson;
    EXPECT_EQ(met.level, told->level) << lesson << " is listed before level " << met.level << ", and told before level "
                                      << told->level;
    std::vector<std::string> windows{told->spokeOver};
    for (const LessonsTold::Opened& opened : told->opened) windows.push_back(opened.window);
    EXPECT_NE(std::ranges::find(windows, WindowOf(met.place)), windows.end())
        << lesson << " is listed over " << WindowOf(met.place) << ", and her line showed over " << told->spokeOver
        << ", with " << fmt::format("{}", windows) << " in front as it was told";
  }
}

}  // namespace
