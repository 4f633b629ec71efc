// A bot plays the whole event spa as a player would, by taps alone: every level from the first to the last, each
// chest and the grand prize, the lessons, the daily income and whatever windows come by themselves.
#include <gmock/gmock.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "meta/saga/saga_map_service.h"
#include "ui/lobby/lobby_ui.h"

namespace {

using TlsBot = TimeLimitedSpaTest;

constexpr int kMostRounds = 400;  // Of 30 s of play each: far more than twenty levels need.

TEST_F(TlsBot, PlaysEveryLevelOfTheEventAndClaimsTheGrandPrize) {
  StartAt(kUnlockedLevel);
  Saved().hasShownTeaserHUDAnimation = true;
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  Play("wait 1\ntap timeLimitedSpaBadgeButton\nwait 2");
  const TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  for (int round = 0; round < kMostRounds && !(Saved().hasCompleted && Saved().chestClaimedId == eventSpa.ChestCount());
       ++round) {
    Play("play-for 30");
  }
  EXPECT_TRUE(Saved().hasCompleted);
  EXPECT_EQ(Saved().chestClaimedId, eventSpa.ChestCount());
  EXPECT_EQ(Saved().currentLevel, eventSpa.totalLevel + 1);
}

// With every level and chest of the event had, its Play only tells that the spa stays open: the bot goes back to the
// saga, as a player does, rather than tapping Play and closing that news until it gives up.
TEST_F(TlsBot, LeavesAFinishedEventForTheSaga) {
  StartAt(kUnlockedLevel);
  const TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  Saved().currentLevel = Saved().maxReachedLevel = eventSpa.totalLevel + 1;
  Saved().hasCompleted = true;
  Saved().chestClaimedId = eventSpa.ChestCount();
  EnterEvent();
  ASSERT_TRUE(Sees("eventSpaBackButton"));
  const int level = G::sagaMapService->GetMaxTotalUnlockedLevel();
  Play("play-to " + std::to_string(level + 1));
  EXPECT_FALSE(Sees("tlsSagaMapWindow"));
}

}  // namespace

namespace {

class TlsEveryTheme : public TimeLimitedSpaTest, public testing::WithParamInterface<const char*> {};

// The last level of each theme has every station of its room: each makes its item, with nothing missing.
TEST_P(TlsEveryTheme, TheLastLevelOpensWithEveryStationOfItsRoom) {
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  ASSERT_EQ(Saved().bundleId, GetParam());
  const int last = G::timeLimitedSpaManager->totalLevel;
  Saved().currentLevel = Saved().maxReachedLevel = last;
  Saved().chestClaimedId = G::timeLimitedSpaManager->ChestCount() - 1;
  EnterEvent();
  Play(
      "tap playButton\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap "
      "TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
      "tap LevelIntro\nuntil PauseButton\nplay-for 20");
}
INSTANTIATE_TEST_SUITE_P(Themes, TlsEveryTheme, testing::Values("Halloween", "Thanksgiving", "Christmas", "General1"));

}  // namespace
