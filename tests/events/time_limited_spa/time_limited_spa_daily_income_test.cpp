// The event spa's daily income, from its stall on the map: what it pays, by button and by advert, and the day it then
// waits; and its lesson on the first day it opens.
#include <gmock/gmock.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/time_manager.h"

namespace {

constexpr int64_t kDay = 86400;

class TlsDailyIncome : public TimeLimitedSpaTest {
 protected:
  // A player whose last chest is claimed and who stands at the level, with the map's lessons had unless asked.
  void EnterAtLevel(int level, bool lessonHad = true) {
    StartAt(kUnlockedLevel);
    TimeLimitedSpaData& saved = Saved();
    saved.currentLevel = saved.maxReachedLevel = level;
    saved.chestClaimedId = (level - 1) / G::timeLimitedSpaManager->levelMilestoneCheckpoint;
    saved.hasShownFTUEIntro = true;
    saved.hasShownFTUEDailyIncome = lessonHad;
    EnterEvent(/*withLessons=*/true);
  }
  static int64_t EventCoins() { return G::userData->Currencies.CoinsTLS; }
};

TEST_F(TlsDailyIncome, AtLevelElevenTheButtonPaysFourteenHundredAndTheStallThenWaitsADay) {
  EnterAtLevel(11);
  const int64_t coins = EventCoins();
  Play("tap tlsDailyIncome/button\nuntil TimeLimitedSpaDailyIncomePopup/btnClaim\nwait 1");
  Play("expect TimeLimitedSpaDailyIncomePopup/txtIncomeAmount \"1,400\"");
  Sized("tls_daily_income");
  Play("tap TimeLimitedSpaDailyIncomePopup/btnClaim\nuntil-gone TimeLimitedSpaDailyIncomePopup\nwait 2");
  EXPECT_EQ(EventCoins(), coins + 1400);
  const int64_t now = G::time->NowUnixTimeStamp();
  EXPECT_NEAR(Saved().dailyIncomeNextClaimTimestamp, now + kDay, 5);
  EXPECT_FALSE(G::timeLimitedSpaManager->IsDailyIncomeClaimable());
  // The stall and its window count down the day; a tap on the stall pays nothing more.
  Play(
      "expect tlsDailyIncome/txtTimer \"23h 59m\"\ntap tlsDailyIncome/button\nuntil "
      "TimeLimitedSpaDailyIncomePopup/rootCooldown");
  Play("expect TimeLimitedSpaDailyIncomePopup/rootCooldown \"23h 59m\"\nwait 1");
  Sized("tls_daily_income_cooldown");
  Play("tap TimeLimitedSpaDailyIncomePopup/btnClose\nuntil-gone TimeLimitedSpaDailyIncomePopup");
  EXPECT_EQ(EventCoins(), coins + 1400);
}

TEST_F(TlsDailyIncome, AnAdvertDoublesThatClaimOnlyAndTheNextDaysButtonPaysPlain) {
  EnterAtLevel(11);
  const int64_t coins = EventCoins();
  Play("tap tlsDailyIncome/button\nuntil TimeLimitedSpaDailyIncomePopup/btnRV\nwait 1");
  Play("tap TimeLimitedSpaDailyIncomePopup/btnRV\nuntil advertClose\nwait 6\ntap advertClose");
  Play("until-gone TimeLimitedSpaDailyIncomePopup\nwait 2");
  EXPECT_EQ(EventCoins(), coins + 2800);
  Play("skip 86401\nwait 2\ntap tlsDailyIncome/button\nuntil TimeLimitedSpaDailyIncomePopup/btnClaim\nwait 1");
  Play("tap TimeLimitedSpaDailyIncomePopup/btnClaim\nuntil-gone TimeLimitedSpaDailyIncomePopup\nwait 1");
  EXPECT_EQ(EventCoins(), coins + 2800 + 1400);
}

TEST_F(TlsDailyIncome, ClosingTheWindowPaysNothingAndLeavesTheIncomeClaimable) {
  EnterAtLevel(12);
  const int64_t coins = EventCoins();
  Play("tap tlsDailyIncome/button\nuntil TimeLimitedSpaDailyIncomePopup/btnClose\nwait 1");
  Play("tap TimeLimitedSpaDailyIncomePopup/btnClose\nuntil-gone TimeLimitedSpaDailyIncomePopup");
  EXPECT_EQ(EventCoins(), coins);
  EXPECT_TRUE(G::timeLimitedSpaManager->IsDailyIncomeClaimable());
}

// The day the income opens, the map closes in on its stall, has it tapped, and explains the wait in its window.
TEST_F(TlsDailyIncome, TheLessonOnTheFirstDayLeadsToTheStallsWindowOnce) {
  EnterAtLevel(11, /*lessonHad=*/false);
  Play("until Dialog\nwait 1");
  Picture("tls_lesson_daily_income");
  EXPECT_TRUE(
      Sees(fmt::format("\"{} now earns coins for you every day. Tap its stall to collect them!\"", "Harvest Lodge")));
  Play(
      "tap Dialog\nwait 1\ntap tlsDailyIncome/button\nuntil TimeLimitedSpaDailyIncomePopup/btnClaim\nuntil "
      "Dialog\nwait 1");
  Picture("tls_lesson_daily_income_time");
  Play("tap Dialog\nuntil-gone Dialog\nwait 1");
  EXPECT_TRUE(Saved().hasShownFTUEDailyIncome);
  Play("tap TimeLimitedSpaDailyIncomePopup/btnClaim\nuntil-gone TimeLimitedSpaDailyIncomePopup\nwait 1");
}

}  // namespace
