/*
 * Writes play times straight into the save to test who earns the returning player's reward, then
 * what claiming it does to unlimited lives.
 */
#include "ui/prelevel/returning_player_manager.h"

#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "support/game_test.h"

namespace {

class ReturningPlayerTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }
  static constexpr int64_t kHour = 3600;
  static int64_t Now() { return G::time->NowUnixTimeStamp(); }
};

TEST_F(ReturningPlayerTest, OnlyALongAbsenceAfterLongEnoughPlayEarnsTheReward) {
  EXPECT_FALSE(G::ReturningPlayerManager->CheckReturningPlayerEligibility()) << "a new player";
  struct Case {
    int64_t startedHoursAgo, lastPlayedHoursAgo;
    bool eligible;
  };
  // Both limits are inclusive: 192 hours since the first start and 72 since the last play pass,
  // while 71 or 191 fails however large the other is.
  for (const auto& [started, lastPlayed, eligible] :
       {Case{192, 72, true}, Case{192, 71, false}, Case{191, 100, false}, Case{400, 400, true}}) {
    G::userData->firstStartTime = Now() - started * kHour;
    G::userData->lastPlayedTime = Now() - lastPlayed * kHour;
    EXPECT_EQ(G::ReturningPlayerManager->CheckReturningPlayerEligibility(), eligible)
        << started << "h, " << lastPlayed << "h";
    // The check also stores its answer, so the second row must clear the first row's true.
    EXPECT_EQ(G::userData->returnRewardEligible, eligible);
  }
}

TEST_F(ReturningPlayerTest, TheRewardLengthensUnlimitedLivesThatAreRunning) {
  G::userData->Currencies.InfiniteEnergy = Now() + 600;
  G::userData->returnRewardEligible = true;
  G::ReturningPlayerManager->ClaimReturningPlayerReward();
  // The currency holds an end time, not a count: 600 seconds left plus 900 granted makes 1500,
  // give or take clock ticks between reads.
  EXPECT_NEAR(G::playerCurrencyService->GetCount(CurrencyType::InfiniteEnergy), Now() + 1500, 2);
  EXPECT_FALSE(G::userData->returnRewardEligible);
}

}  // namespace
