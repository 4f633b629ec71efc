// What the tests of the window before a level filled in ahead share, whichever of its two screens Play brings: the
// level that Play brings, the window's hidden copy, the states a row is made of, and what the player or her save could
// tell of an opening, which a window filled ahead must leave as one set up cold does.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/save/tutorial_data.h"
#include "meta/saga/level_info_data.h"
#include "support/game_test.h"
#include "ui/prelevel/boost.h"

class PreLevelWindowAdapter;

class LevelWindowAheadTest : public GameTest {
 protected:
  static LevelInfoData PlaysLevel();
  static Ref<PreLevelWindowAdapter> Window();
  // The first level from which on the window may offer a booster: one that recommends one. Starts at `startAt`.
  int FirstLevelThatRecommendsABooster(int startAt);
};

// A row of a table of the states in which the window opens: at a level, made so, and what the state shows on the
// window, so that a row shows what it is for.
struct WindowState {
  const char* state;
  int level;
  std::function<void()> make;
  const char* sees = nullptr;
};

// The level was lost with boosters at hand: the window offers the recommended one on a card of its own.
void AsTheBoosterHintIsDue();

// What the player or her save could tell of the window's opening on either screen, beside what it shows.
struct ToldOfTheOpening {
  bool hintSeen = false;
  int failedWithBoosters = 0;
  std::string lesson;
  bool lessonRunning = false;
  std::vector<TutorialEntry::State> marks;
  bool targetWorkedOut = false;
  bool lessonsFindTheWindow = false;
  std::vector<Boost> chosen;

  static ToldOfTheOpening Now(LevelInfoData level, std::vector<Boost> chosen);
};

void ExpectSame(const ToldOfTheOpening& ahead, const ToldOfTheOpening& cold);

// The window filled ahead for its level shows and tells what each other way that Play may find it shows and tells,
// opened by `opened`, which answers the parts shown and what was told.
template <class Found, class Opened>
void ExpectOpensAsFoundOtherwise(Found filledForItsLevel,
                                 std::initializer_list<std::pair<Found, const char*>> otherwise, const Opened& opened) {
  const auto [ahead, toldAhead] = opened(filledForItsLevel);
  for (const auto& [found, named] : otherwise) {
    SCOPED_TRACE(named);
    const auto [other, toldOther] = opened(found);
    EXPECT_THAT(ahead, testing::ContainerEq(other));
    ExpectSame(toldAhead, toldOther);
  }
}
