// The lobby's cards button opens once the player has won ten levels, counted across every spa, and stays open
// through the first levels of each later spa.
#include <gtest/gtest.h>

#include <string>

#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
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

// The cards button stands in the row of the daily calendar, the friends and the team, and is drawn as they are: it
// was the bottom row's larger button, with its caption lower and larger than theirs.
using LobbyTopRow = GameTest;

TEST_F(LobbyTopRow, TheCardsButtonMatchesItsNeighboursInTheTopRow) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    if (!game.IsRunning()) Play("start-at 41\nuntil playButton");
    Play("wait 1");
    const std::string where = fmt::format("at {}x{}", width, height);
    const auto cards = OnScreen::RectOf(OnScreen::Find("cardsOpenButton"));
    const auto cardsCaption = OnScreen::RectOf(OnScreen::Find("\"Cards\""));
    ASSERT_TRUE(cards && cardsCaption) << where;
    for (const char* neighbour : {"friendsButton", "teamButton"}) {
      const auto button = OnScreen::RectOf(OnScreen::Find(neighbour));
      ASSERT_TRUE(button) << neighbour << " " << where;
      EXPECT_NEAR(cards->Size().y, button->Size().y, 1) << neighbour << " " << where;
      EXPECT_NEAR(cards->min.y, button->min.y, 1) << neighbour << " " << where;
    }
    const auto friendsCaption = OnScreen::RectOf(OnScreen::Find("\"Friends\""));
    ASSERT_TRUE(friendsCaption) << where;
    EXPECT_NEAR(cardsCaption->Size().y, friendsCaption->Size().y, 1) << where;
    EXPECT_NEAR(cardsCaption->min.y, friendsCaption->min.y, 1) << where;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
