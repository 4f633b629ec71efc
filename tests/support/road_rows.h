// The lesson rows' made-up saves held against a new player's road as the bot plays it: how far a lobby on the road
// has come, each row held against what the road's lobby read as far on, and what each lesson's first line over the
// road's lobby shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <tuple>

#include "drive/driven_game.h"
#include "drive/lessons_met.h"
#include "drive/start_at.h"

// The last level to play on the road: past the first VIP's invitation, the last of the window rows that it reaches.
inline constexpr int kRoadsEnd = 31;

// The last level to play on the road past the first map's end: past the next map's lesson, told at that end.
inline constexpr int kFarRoadsEnd = 102;

// How far a player has come, as the lobby holds it: the level to play next, the chests claimed and the sub-levels won,
// the replays among them. The lobby before a level holds it before the chest that the last level filled is claimed,
// and after, and, where she replays a level there, after the replay.
using HowFar = std::tuple<int, int, int>;
HowFar HowFarNow();

// Each row below the road's end, started on its made-up save, held against what the road's lobby read as far on: the
// rows told after leaving their level are left out, the road never stopping in their lobby, and the keyless ones.
template <typename Read, typename Hold>
void EachRowsSaveAsFarOnAs(DrivenGame& game, const std::map<HowFar, Read>& onTheRoad, const Hold& hold) {
  int rows = 0;
  const std::span<const LessonMet> lists[] = {kWindowLessonsMet, kLobbyLessonsMet};
  for (const auto& list : lists) {
    for (const LessonMet& met : list) {
      if (met.keyless || met.afterLeavingItsLevel || met.level >= kRoadsEnd) continue;
      StartAt(game, met.level, SaveOf(met));
      const auto road = onTheRoad.find(HowFarNow());
      const auto [level, chests, won] = HowFarNow();
      if (road == onTheRoad.end()) {
        ADD_FAILURE() << met.tutorial << "'s row before level " << met.level << " holds " << chests
                      << " chests claimed and " << won << " sub-levels won, and the road's lobby never did there";
        continue;
      }
      ++rows;
      hold(met, road->second);
    }
  }
  EXPECT_GT(rows, 0);
}

// Whether a cover between two stages hides the whole screen: the one that a level's end fades in and out over the lobby
// as it comes back. As it fades out the player sees through it.
bool UnderAWholeCover();

// When the road's lobby is read under her line: once her finger has a target, for what depends on it, or in the first
// frame of her line that the player sees over the lobby, for what the lobby shows whatever she points at: the boosters'
// lessons before 14 and 18 and the new spa's before 16 give her finger no target in that frame.
enum class ReadUnderHerLine { OnceSheHasATarget, AsHerLineShows };

// What the lobby shows where her line is told on a new player's road, as the bot plays it up to a level: for each
// lesson, the level before which it was first told and what `shown` read in its first frame over the lobby, when
// asked.
struct ShownUnderHerLine {
  int level;
  std::string shown;
};
std::map<std::string, ShownUnderHerLine> ShownAsEachLessonIsToldInTheLobby(
    DrivenGame& game, int roadsEnd, const std::function<std::string()>& shown,
    ReadUnderHerLine when = ReadUnderHerLine::OnceSheHasATarget);

// Each lobby row that a new player's road up to that level tells at its own level, held by `hold` against what
// `shown` read in the first frame of its line over the road's lobby there, when asked.
void HoldEachLobbyRowAgainstTheRoad(DrivenGame& game, int roadsEnd, const std::function<std::string()>& shown,
                                    const std::function<void(const LessonMet&, const std::string&)>& hold,
                                    ReadUnderHerLine when = ReadUnderHerLine::OnceSheHasATarget);
