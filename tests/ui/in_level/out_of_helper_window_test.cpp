/*
 * Checks the offer shown when a helper has run out, by driving the running game with scripted taps
 * and then reading the player's balances and the level's pause flag. Both tests set gems and
 * helpers first and open the window through the UI root, so no helper has to be used up.
 */
#include "ui/in_level/out_of_helper_window.h"

#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "simulation/level/game_state.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/helper.h"

namespace {

// A new player starts in the first level; the intro is tapped away so that only this window holds the clock.
class OutOfHelperWindowTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    Play("until LevelIntro\nwait 2\ntap LevelIntro\nuntil-gone LevelIntro\nwait 1");
  }
  static bool Paused() { return G::gameState->TimeState.GamePaused; }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

TEST_F(OutOfHelperWindowTest, APackBoughtForGemsArrivesAndTheLevelGoesOn) {
  G::userData->Currencies.Gems = 150;
  G::userData->Currencies.Freeze = 0;
  G::uiRoot->OpenOutOfHelperPopup(Helper::Freeze);
  Play("until BuyHelperButton\nwait 1");
  EXPECT_TRUE(Paused());

  Play("tap BuyHelperButton\nuntil-gone OutOfHelperWindow");
  // The pack adds its three helpers to a stock of 0, and its price of 60 takes the gems from 150
  // to 90.
  EXPECT_EQ(Count(CurrencyType::Freeze), 3);
  EXPECT_EQ(Count(CurrencyType::Gems), 90);
  EXPECT_FALSE(Paused());
  Play("until \"You got 3 helpers!\"");
}

TEST_F(OutOfHelperWindowTest, ClosingOrGoingShortOfGemsChangesNothingHeld) {
  // One gem short of this pack's price of 100, so the buy tap leads to the gem offer, and closing
  // that leads to the shop.
  G::userData->Currencies.Gems = 99;
  G::userData->Currencies.RestorePatienceHelper = 0;
  G::uiRoot->OpenOutOfHelperPopup(Helper::RestorePatience);
  Play(
      "until BuyHelperButton\nwait 1\ntap BuyHelperButton\nuntil GemsPackSinglePopup\ntap "
      "GemsPackSinglePopup/btnClose\nuntil "
      "ShopWindow");
  EXPECT_EQ(Count(CurrencyType::RestorePatienceHelper), 0);
  EXPECT_EQ(Count(CurrencyType::Gems), 99);
  EXPECT_TRUE(Paused()) << "the level waits while the player is in the shop";

  // Closing the shop brings the helper window back, and the clock runs again after that one is
  // closed too.
  Play(
      "tap ShopWindow/closeButton\nuntil OutOfHelperWindow\ntap OutOfHelperWindow/closeButton\nuntil-gone "
      "OutOfHelperWindow");
  EXPECT_FALSE(Paused());
}

}  // namespace
