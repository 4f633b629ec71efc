// The event's premium manager offered by itself in the event's lobby after a lost level, to a player who has not hired
// it, once its level is reached.
#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/player_records.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "ui/lobby/auto_surfacing_popup_type.h"

namespace {

class TlsManagerPack : public TimeLimitedSpaTest {
 protected:
  // At the level where the event's manager is first offered, with its own chest claimed, and the manager pack's
  // last offer long enough ago.
  void EnterAtTheManagersLevel() {
    StartAt(kUnlockedLevel);
    const int level = G::timeLimitedSpaManager->GetLevelUnlockPremiumManagerTLS();
    ASSERT_LT(level, G::timeLimitedSpaManager->totalLevel);
    Saved().currentLevel = Saved().maxReachedLevel = level;
    Saved().chestClaimedId = (level - 1) / G::timeLimitedSpaManager->levelMilestoneCheckpoint;
    for (PopupAutoSurfaceData& record : G::userData->popupAutoSurfaceData) {
      if (record.popupType == AutoSurfacingPopupType::ManagerPackTLS) record = {record.popupType, 0, 0, true};
    }
    EnterEvent();
  }
  // Loses the current level, turns every continue down and goes back to the event's map.
  void LoseToTheMap() {
    Play(fmt::format("tap tlsSagaMapWindow/Level{}", Saved().currentLevel));
    Play(
        "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
        "tap LevelIntro\nuntil PauseButton\nwait 3");
    F::DebugEndGame(/*victory=*/false, /*withMoney=*/false);
    Play("until TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
    for (int refusal = 0; refusal < 4 && Sees("TimeLimitedSpaOutOfTimePopup/btnClose"); ++refusal)
      Play("tap TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
    Play("until Defeat/quitButton\nwait 2\ntap Defeat/quitButton\nuntil tlsSagaMapWindow/Level1\nwait 6");
  }
};

TEST_F(TlsManagerPack, ALostLevelBringsTheEventManagersPackToAPlayerWithoutHim) {
  EnterAtTheManagersLevel();
  LoseToTheMap();
  ASSERT_TRUE(Sees("SpecialOffer_ManagerAllPack/closeButton"));
  Sized("tls_manager_pack_by_itself");
  Play("tap SpecialOffer_ManagerAllPack/closeButton\nuntil-gone SpecialOffer_ManagerAllPack\nwait 2");
  // Once shown, its cooldown keeps it back after the next loss.
  LoseToTheMap();
  EXPECT_FALSE(Sees("SpecialOffer_ManagerAllPack"));
}

TEST_F(TlsManagerPack, APlayerWhoHiredTheEventManagerIsNotOfferedHim) {
  EnterAtTheManagersLevel();
  G::playerCurrencyService->TryDeposit({CurrencyType::PremiumManagerTLS, 1}, CurrencyOperationContext::FTUE());
  LoseToTheMap();
  EXPECT_FALSE(Sees("SpecialOffer_ManagerAllPack"));
}

}  // namespace
