// The lobby's cards button opens once the player has won ten levels, counted across every spa, and stays open
// through the first levels of each later spa.
#include <gtest/gtest.h>

#include <string>

#include "support/game_test.h"

namespace {

struct CardsButtonCase {
  int startLevel;
  bool opens;
};

class CardsButtonTest : public GameTest, public testing::WithParamInterface<CardsButtonCase> {};

TEST_P(CardsButtonTest, TheButtonOpensTheCollectionsFromTheTenthWonLevelOn) {
  const CardsButtonCase& row = GetParam();
  Play("start-at " + std::to_string(row.startLevel) + "\nuntil playButton\nwait 1");
  EXPECT_EQ(Sees("CardsLock"), !row.opens);
  if (!row.opens) {
    // Its unlock level reads beside the lock and under the caption, not over them, and clear of the team button's.
    EXPECT_FALSE(Overlap("CardsUnlockText", "CardsLockIcon"));
    EXPECT_FALSE(Overlap("CardsUnlockPill", "\"Cards\""));
    EXPECT_FALSE(Overlap("CardsUnlockPill", "TeamButton"));
    Play("expect CardsUnlockText \"Unlocks at level 10\"");
  }
  Play("tap cardsOpenButton\nwait 2");
  EXPECT_EQ(Sees("CardCollectionWindow"), row.opens);
}

// Level 10 is played with nine won; 25 and 48 lie in the second and third spas' first levels.
INSTANTIATE_TEST_SUITE_P(Levels, CardsButtonTest,
                         testing::Values(CardsButtonCase{10, false}, CardsButtonCase{11, true},
                                         CardsButtonCase{25, true}, CardsButtonCase{48, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.startLevel); });

}  // namespace
