// The event spa's windows at the widest and the squarest screen, in two themes, for a look; and the basic promise of
// each that its window opens without a missing part.
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_offer_popup.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/time_manager.h"
#include "simulation/level/level_data_storage.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"

namespace {

class TlsPictures : public TimeLimitedSpaTest, public testing::WithParamInterface<const char*> {
 protected:
  static constexpr int kLateLevel = 18;
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_P(TlsPictures, TheMapPreLevelLevelResultAndIntroOfATheme) {
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  ASSERT_EQ(Saved().bundleId, GetParam());
  EnterEvent();
  Sized(fmt::format("map_{}", GetParam()));
  Play("tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  Sized(fmt::format("pre_level_{}", GetParam()));
  // Its info button explains the event over it.
  Play("tap TimeLimitedSpaPreLevelPopup/btnInfo\nuntil TimeLimitedSpaInfoPopup/textTapToContinue\nwait 2");
  Sized(fmt::format("info_{}", GetParam()));
  Play("tap TimeLimitedSpaInfoPopup/textTapToContinue\nuntil-gone TimeLimitedSpaInfoPopup\nwait 1");
  Play("tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nplay-for 40");
  Sized(fmt::format("level_{}", GetParam()));
  // The level about to be lost, its continue offer, and the result that follows a refusal.
  F::DebugEndGame(/*victory=*/false, /*withMoney=*/false);
  Play("until TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
  Sized(fmt::format("out_of_time_{}", GetParam()));
  // Each refusal shows what would be lost, until none is left.
  for (int refusal = 0; refusal < 4 && Sees("TimeLimitedSpaOutOfTimePopup/btnClose"); ++refusal)
    Play("tap TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
  Play("until \"Play level 1\"\nwait 3");
  Sized(fmt::format("defeat_{}", GetParam()));
  // Back on the map, the event ends: its announcement comes by itself, and then what the coins left became.
  Play("tap \"Map\"\nuntil playButton\nwait 3");
  if (Sees("TimeLimitedSpaPreLevelPopup/btnClose"))
    Play("tap TimeLimitedSpaPreLevelPopup/btnClose\nuntil-gone TimeLimitedSpaPreLevelPopup\nwait 1");
  CloseWeeklySales();
  G::userData->Currencies.CoinsTLS = 10001;
  Saved().endTime = G::time->NowUnixTimeStamp() - 60;
  Play("until TimeLimitedSpaIntroPopup/btnConfirm\nwait 2");
  Sized(fmt::format("end_{}", GetParam()));
  Play("tap TimeLimitedSpaIntroPopup/btnConfirm\nuntil TimeLimitedSpaConversionClaimPopup/claimButton\nwait 3");
  Sized(fmt::format("conversion_{}", GetParam()));
}

// A won level's result in the event's own layout, the window of an event played to its end, and the plain window
// about the event's offer, which no flow opens.
TEST_P(TlsPictures, TheVictoryTheCompletedWindowAndTheOfferNoteOfATheme) {
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  EnterEvent();
  Play("tap tlsSagaMapWindow/Level1");
  WinCurrentLevel();
  Sized(fmt::format("victory_{}", GetParam()));
  EXPECT_FALSE(Sees("Victory/keyBarRoot"));
  EXPECT_FALSE(Sees("Victory/energyDisplay"));
  Play(
      "tap \"Continue\"\nuntil TimeLimitedSpaPreLevelPopup/btnClose\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnClose");
  Play("until-gone TimeLimitedSpaPreLevelPopup\nwait 2");
  CloseWeeklySales();
  G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Completed);
  Play("until TimeLimitedSpaIntroPopup/btnConfirm\nwait 2");
  Sized(fmt::format("completed_{}", GetParam()));
  EXPECT_TRUE(SeesWhole("TimeLimitedSpaIntroPopup/btnConfirm"));
  Play("tap TimeLimitedSpaIntroPopup/btnConfirm\nuntil-gone TimeLimitedSpaIntroPopup\nwait 1");
  AddressableUI<TimeLimitedSpaOfferPopup> note{"TimeLimitedSpaOfferPopup", G::uiRoot->parent};
  note.GetWindow()->Setup();
  Detach(note.GetWindow()->Show());
  Play("until TimeLimitedSpaOfferPopup/btnClose\nwait 2");
  Sized(fmt::format("offer_note_{}", GetParam()));
  Play("tap TimeLimitedSpaOfferPopup/btnClose\nuntil-gone TimeLimitedSpaOfferPopup");
}

// Late in the event: the event's own two-product offer, which a claimed chest brings, and a level with its room full
// of guests.
TEST_P(TlsPictures, TheOfferAndACrowdedLevelLateInTheEvent) {
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  Saved().currentLevel = Saved().maxReachedLevel = kLateLevel;
  Saved().chestClaimedId = (kLateLevel - 1) / 5;
  EnterEvent();
  G::timeLimitedSpaManager->CheckTlsOffer();
  ASSERT_TRUE(G::uiRoot->ShowSpecialOfferTimeLimitedSpa());
  Play("until SpecialOffer_TLS_1/closeButton\nwait 2");
  Sized(fmt::format("offer_{}", GetParam()));
  Play("tap SpecialOffer_TLS_1/closeButton\nuntil-gone SpecialOffer_TLS_1\nwait 1");
  Play("tap playButton\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay");
  Play("until LevelIntro\ntap LevelIntro\nuntil PauseButton\nplay-for 75");
  EXPECT_TRUE(G::levelDataStorage->isTLSSaga);
  Sized(fmt::format("crowded_level_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Themes, TlsPictures, testing::Values("Thanksgiving", "Christmas"));

}  // namespace
