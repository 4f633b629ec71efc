// The lobby's claim of what events owe after a level: a reached win streak milestone opens its popup and choice, the
// player claims there, and the queue goes on.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_queue.h"

namespace {

class EventClaimFlowTest : public GameTest {
 protected:
  void SetUp() override {
    Play("start-at 65\nuntil playButton\nwait 3");
    ASSERT_TRUE(G::loWinStreakManager->IsLiveOpsAvailable());
  }
  static LOWinStreakData& Streak() { return G::userData->loWinStreakData; }

  // The claims come in their order: the piggy bank and the dollar dash before the win streak. Closes those on the way.
  void UntilWinStreakChoice() {
    for (int step = 0; step < 40 && !Sees("WinStreakChooseRewardPopup"); ++step) {
      if (Sees("PiggyWindow/closeButton"))
        Play("tap PiggyWindow/closeButton");
      else if (Sees("raceClaimButton"))
        Play("tap raceClaimButton");
      else if (Sees("DollarDashPopup/closeButton"))
        Play("tap DollarDashPopup/closeButton");
      Play("wait 2");
    }
    Play("until WinStreakChooseRewardPopup\nwait 1");
  }
};

TEST_F(EventClaimFlowTest, AWinThatReachesTheMilestoneOpensTheChoiceAndTheClaimPaysOnce) {
  Streak().winStreakPoint = 4;
  const int64_t boosts = G::playerCurrencyService->GetCount(CurrencyType::BoostStationSpeed);
  Play("play-to 66");
  UntilWinStreakChoice();
  EXPECT_EQ(Streak().winStreakPoint, 5);
  Play(
      "tap buttonLeftPrize\nuntil WinStreakConfirmationPopup\ntap buttonYes\nuntil WinStreakGenericRewardWindow\nwait "
      "2");
  Play("tap tapToContinueButton\nuntil-gone WinStreakGenericRewardWindow\nwait 3");
  EXPECT_TRUE(Streak().rewardClaimed);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::BoostStationSpeed), boosts + 1);
  const auto scheduleChecked = [] {
    const auto queued = G::lobbyQueue->QueuedNames();
    return std::ranges::find(queued, LobbyQueue::EventCheckScheduleKey) == queued.end();
  };
  EXPECT_TRUE(StepUntil(scheduleChecked)) << "the queue goes on after the claim";
}

}  // namespace
