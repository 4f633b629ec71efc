// The event spa's last chance on a lost level: a retry for gems whose price rises with each retry of the level, the
// gem shop when the gems are short, and giving the level up.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "ui/hub/ui_root.h"

namespace {

class TlsRetry : public TimeLimitedSpaTest {
 protected:
  // The third level is lost while it runs, and its last chance is up.
  void LoseTheThirdLevel() {
    StartAt(kUnlockedLevel);
    Saved().currentLevel = Saved().maxReachedLevel = 3;
    EnterEvent();
    Play(
        "tap tlsSagaMapWindow/Level3\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\n"
        "tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 3");
    F::DebugEndGame(/*victory=*/false, /*withMoney=*/false);
    Play("until TimeLimitedSpaOutOfTimePopup/btnClose\nwait 1");
    F::ShowTimeLimitedSpaOutOfTimePopup(false);
    G::uiRoot->ShowTLSRetryPopup();
    Play("until TimeLimitedSpaRetryPopup/btnRetry\nwait 1");
  }
};

TEST_F(TlsRetry, PricesRiseWithEachRetryOfALevelStayAtTheLastAndStartAgainAfterAWin) {
  StartAt(kUnlockedLevel);
  TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  std::vector<int> prices;
  for (int retry = 0; retry < 6; ++retry) {
    prices.push_back(eventSpa.GetRetryGemPrice());
    eventSpa.CacheTLSLastProgress();
    eventSpa.OnRetryLevel();
  }
  EXPECT_THAT(prices, testing::ElementsAre(100, 150, 200, 250, 250, 250));
  eventSpa.OnTLSLevelWin();
  EXPECT_EQ(eventSpa.GetRetryGemPrice(), 100);
}

TEST_F(TlsRetry, ARetryPaysItsGemsAndOpensTheSameLevelsPreLevelWindow) {
  LoseTheThirdLevel();
  G::userData->Currencies.Gems = 500;
  Play(
      "expect TimeLimitedSpaRetryPopup/btnRetry \"100\"\nexpect TimeLimitedSpaRetryPopup/txtDesc \"Retry now for gems! "
      "This block of levels began at level 1.\"");
  Sized("tls_retry");
  Play("tap TimeLimitedSpaRetryPopup/btnRetry\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 2");
  EXPECT_EQ(Gems(), 400);
  EXPECT_EQ(Saved().currentLevel, 3);
  EXPECT_EQ(Saved().retryCount, 1);
  EXPECT_EQ(G::timeLimitedSpaManager->GetLevelAttempt(3), 1);
  // The lost level is abandoned, not ended: no result window comes over the pre-level window.
  EXPECT_FALSE(Sees("Victory"));
  Play("tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 2");
  EXPECT_EQ(G::timeLimitedSpaManager->GetRetryGemPrice(), 150);
}

TEST_F(TlsRetry, ShortOfGemsTheGemShopOpensAndItsClosingBringsThePopupBackAtTheSamePrice) {
  LoseTheThirdLevel();
  G::userData->Currencies.Gems = 40;
  Play("tap TimeLimitedSpaRetryPopup/btnRetry\nuntil-gone TimeLimitedSpaRetryPopup\nwait 2");
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(Saved().retryCount, 0);
  // The gem shop shows what is on offer first.
  Play("tap NewStarterOfferPopup/btnClose\nwait 2");
  Picture("tls_retry_gem_shop");
  Play("tap ShopWindow/closeButton\nuntil TimeLimitedSpaRetryPopup/btnRetry\nwait 1");
  Play("expect TimeLimitedSpaRetryPopup/btnRetry \"100\"");
}

TEST_F(TlsRetry, GivingUpLosesTheLevelWhereItStandsAndBackReturnsToTheContinueOffer) {
  LoseTheThirdLevel();
  Play("tap TimeLimitedSpaRetryPopup/btnBack\nuntil TimeLimitedSpaOutOfTimePopup/btnClose\nwait 1");
  F::ShowTimeLimitedSpaOutOfTimePopup(false);
  G::uiRoot->ShowTLSRetryPopup();
  Play(
      "until TimeLimitedSpaRetryPopup/btnClose\nwait 1\ntap TimeLimitedSpaRetryPopup/btnClose\nuntil \"Play level "
      "3\"\nwait 1");
  EXPECT_EQ(Saved().currentLevel, 3);
  EXPECT_EQ(Saved().retryCount, 0);
}

// Giving up a session's first level, as the result's second button does, still tells the lobby that a level has
// ended: its counters would otherwise stay frozen at what they showed before the level.
TEST_F(TlsRetry, GivingUpTheSessionsFirstLevelLeavesTheLobbysCountersCounting) {
  LoseTheThirdLevel();
  Play(
      "tap TimeLimitedSpaRetryPopup/btnClose\nuntil Defeat/quitButton\nwait 2\ntap Defeat/quitButton\nuntil "
      "playButton\nwait 3");
  CloseWeeklySales();
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Gems(50), CurrencyOperationContext::Debug());
  Play(fmt::format("wait 3\nexpect TopBar/Node/Count \"{}\"", Gems()));
}

}  // namespace
