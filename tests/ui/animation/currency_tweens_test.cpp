/*
 * Checks the gem count that the player sees as it follows the real balance: it counts up over
 * about a second, drops at once and holds still while frozen. The fixture watches the displayed
 * value and keeps its distance from the starting balance in one field, which the tests read after
 * stepping time.
 */
#include "ui/animation/currency_tweens.h"

#include "commerce/currency/player_currency_service.h"
#include "support/game_test.h"

namespace {

class CurrencyTweensTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    G::currencyTweens->ResetAllValues();
    start = G::playerCurrencyService->GetCount(CurrencyType::Gems);
    G::currencyTweens->Watch(CurrencyType::Gems, nullptr, [this](int64_t gems) { gained = gems - start; });
  }
  static CurrencyOperation Gems(int64_t count) {
    return {CurrencyOperationContext::Debug(), {CurrencyType::Gems, count}};
  }
  // The assertion ends only this helper when a deposit fails, not the test that called it.
  static void Give(int64_t count) { ASSERT_TRUE(G::playerCurrencyService->TryDeposit(Gems(count))); }

  int64_t start = 0, gained = 0;
};

TEST_F(CurrencyTweensTest, CountsUpToTheExactBalanceAndJumpsDown) {
  // This is 33554435. Floats of that size lie 4 apart, so a count that ended on a float would miss
  // it by at least one.
  constexpr int64_t kBeyondAFloat = (1 << 25) + 3;
  Give(kBeyondAFloat);
  StepSeconds(0.5f);
  EXPECT_THAT(gained, testing::AllOf(testing::Gt(0), testing::Lt(kBeyondAFloat)));
  StepSeconds(0.6f);
  EXPECT_EQ(gained, kBeyondAFloat);
  EXPECT_FALSE(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).AnimatedNow);

  // No time is stepped before the check, so the drop must show at once.
  G::playerCurrencyService->TryWithdraw(Gems(kBeyondAFloat));
  EXPECT_EQ(gained, 0);
  StepSeconds(0.1f);
  Give(100);
  // The second deposit comes while the first is still new, and the display must stand at the full
  // 200 with no step between.
  Give(100);
  EXPECT_EQ(gained, 200);
}

TEST_F(CurrencyTweensTest, HoldsWhileFrozenAndReleasesSnapshotsInOrder) {
  CurrencyTweens& tweens = *G::currencyTweens;
  // Waits longer than a count takes, so a value that has not moved by then is held, not late.
  const auto settled = [this] {
    StepSeconds(1.2f);
    return gained;
  };
  tweens.FreezeDisplayValue(CurrencyType::Gems, true);
  Give(5);
  EXPECT_EQ(settled(), 0);
  tweens.ResetAllValues();
  EXPECT_EQ(settled(), 0) << "a window that opens meanwhile leaves the held value";
  tweens.FreezeDisplayValue(CurrencyType::Gems, false);
  EXPECT_EQ(settled(), 5);

  tweens.FreezeDisplayValueSequence("first", CurrencyType::Gems);
  Give(10);
  tweens.FreezeDisplayValueSequence("second", CurrencyType::Gems);
  Give(20);
  EXPECT_EQ(settled(), 5);
  // Letting the first go shows the balance as it stood when the second was taken, 5 + 10 = 15; the
  // 20 given after that waits for the second.
  tweens.UnFreezeDisplayValueSequence("first");
  EXPECT_EQ(settled(), 15);
  tweens.UnFreezeDisplayValueSequence("second");
  EXPECT_EQ(settled(), 35);
}

}  // namespace
