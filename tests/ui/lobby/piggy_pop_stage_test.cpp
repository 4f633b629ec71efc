// The piggy bank opens by itself over the lobby only, never over a level that the player went on to while the lobby's
// claims were still running.
#include "app/g.h"
#include "data/save/user_data.h"
#include "offers/piggy_bank/piggy_service.h"
#include "support/game_test.h"
#include "ui/lobby/lobby_queue.h"

namespace {

class PiggyPopStageTest : public GameTest {
 protected:
  // A won level has armed the pot's opening, as it does once the last opening is an hour old.
  static void ArmThePot() {
    G::piggyService->AfterLevelShow = true;
    G::userData->Stats.PoppedPiggyId = 0;
  }
};

TEST_F(PiggyPopStageTest, TheArmedPotOpensInTheLobbyButNotOverALevel) {
  Play("start-at 780\nuntil playButton\nwait 3");
  ArmThePot();
  Play("tap playButton\nwait 2\ntap playButton\nuntil PauseButton\nwait 1");
  Detach(G::lobbyQueue->TryPopPiggy(G::lobbyQueue->MasterToken()));
  Play("wait 2");
  EXPECT_FALSE(Sees("PiggyWindow")) << "the pot opened over the level";
  EXPECT_TRUE(G::piggyService->AfterLevelShow) << "the opening stays armed for the next lobby";
}

TEST_F(PiggyPopStageTest, TheArmedPotOpensOverTheIdleLobby) {
  Play("start-at 780\nuntil playButton\nwait 3");
  ArmThePot();
  Detach(G::lobbyQueue->TryPopPiggy(G::lobbyQueue->MasterToken()));
  Play("until PiggyWindow");
  EXPECT_FALSE(G::piggyService->AfterLevelShow);
}

}  // namespace
