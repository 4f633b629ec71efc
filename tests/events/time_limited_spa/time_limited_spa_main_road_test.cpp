// The event spa as a player first meets it: found in the schedule, its content loaded, joined, its map entered and its
// first level won.
#include <gmock/gmock.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "ui/lobby/lobby_ui.h"

namespace {

using TlsMainRoad = TimeLimitedSpaTest;

TEST_F(TlsMainRoad, AtTheUnlockLevelTheScheduledEventIsJoinedWithItsTwentyLevels) {
  StartAt(kUnlockedLevel);
  const TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  EXPECT_TRUE(eventSpa.timeLimitedSpaExists);
  EXPECT_TRUE(Saved().isActive);
  EXPECT_EQ(Saved().currentLevel, 1);
  EXPECT_EQ(eventSpa.totalLevel, 20);
  EXPECT_THAT(eventSpa.tlsLevelMilestones, testing::ElementsAre(5, 10, 15, 20));
  EXPECT_EQ(Saved().levelAttempts.size(), 20u);
}

// The first visit presents the map, reveals the first five levels and leads the player into the first.
TEST_F(TlsMainRoad, TheFirstVisitsLessonRevealsTheFirstFiveLevelsAndLeadsIntoTheFirst) {
  StartAt(kUnlockedLevel);
  Saved().hasShownTeaserHUDAnimation = true;
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  Play("wait 1\ntap timeLimitedSpaBadgeButton\nuntil Dialog\nwait 1");
  Picture("tls_lesson_intro");
  EXPECT_FALSE(Sees("tlsSagaMapWindow/Level1"));
  Play("tap Dialog\nuntil tlsSagaMapWindow/Level5\nwait 2");
  EXPECT_FALSE(Sees("tlsSagaMapWindow/Level6"));
  Play("tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nuntil Dialog\nwait 1");
  Picture("tls_lesson_phase");
  EXPECT_FALSE(Saved().hasShownFTUEIntro);
  Play("tap Dialog\nuntil-gone Dialog\nwait 1");
  EXPECT_TRUE(Saved().hasShownFTUEIntro);
  Play("tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro");
}

TEST_F(TlsMainRoad, TheBadgeLeadsIntoTheEventMapWhoseFirstLevelOpensItsPreLevelWindow) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  Picture("tls_map");
  Play("tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  Picture("tls_pre_level");
}

}  // namespace

namespace {

using TlsMainRoad = TimeLimitedSpaTest;

TEST_F(TlsMainRoad, WinningTheFirstLevelMovesOnAndItsResultLeadsToTheNextLevelsWindow) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  Play("tap tlsSagaMapWindow/Level1");
  WinCurrentLevel();
  Picture("tls_victory");
  EXPECT_EQ(Saved().currentLevel, 2);
  EXPECT_GT(G::userData->Currencies.CoinsTLS, 0);
  Play("tap \"Continue\"\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  Picture("tls_pre_level_2");
}

}  // namespace

namespace {

using TlsMainRoad = TimeLimitedSpaTest;

TEST_F(TlsMainRoad, WinningTheFifthLevelMakesTheFirstChestClaimableAndItsClaimRevealsTheNextBlockAndTheOffer) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  WinTheFirstBlock();
  EXPECT_EQ(Saved().currentLevel, 6);
  EXPECT_TRUE(G::timeLimitedSpaManager->IsCurrentChestClaimable());
  Picture("tls_map_chest_claimable");
  const int64_t gems = Gems();
  Play("tap tlsSagaMapWindow/Chest1\nuntil MapChestClaim\nwait 2");
  Picture("tls_chest_claim");
  EXPECT_EQ(Saved().chestClaimedId, 1);
  EXPECT_EQ(Gems(), gems + 15);
  // The next block's first level is where the event's offer opens.
  Play("tap MapChestClaim/claimButton\nuntil tlsSagaMapWindow/Level10\nuntil SpecialOffer_TLS_1/closeButton\nwait 2");
  Picture("tls_offer");
  EXPECT_TRUE(G::timeLimitedSpaManager->IsTlsOfferActive());
  Play("tap SpecialOffer_TLS_1/closeButton\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  EXPECT_EQ(Saved().chestClaimedId, 1);
  EXPECT_EQ(Gems(), gems + 15);
}

}  // namespace
