/*
 * Opens the window about lives in different states of the save and checks which view it shows, how
 * it follows a change while open, and what its gem button does with enough gems and with too few.
 * The tests write lives and gems into the save first, then open the window and drive it by taps.
 */
#include "ui/energy/energy_info_ui.h"

#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "support/game_test.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_view_data.h"

namespace {

class EnergyInfoUITest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    game.Wait(3);
  }
  // Writes the save directly, past the currency service, so call it before the window opens. A
  // running refill is set as begun a minute ago, and zero stands for none.
  static void SetLives(int64_t lives, bool refillRunning) {
    G::userData->Currencies.Energy = lives;
    G::userData->Progress.EnergyRefillStartTime = refillRunning ? G::time->NowUnixTimeStamp() - 60 : 0;
  }
  // Null when the window did not open at once.
  static Ref<EnergyInfoUI> Open() {
    Detach(G::uiRoot->OpenEnergyInfoPopup());
    return G::uiRoot->EnergyInfoUI.IfOpen();
  }
  // Names every view that is showing, so two views at once give a string such as "none missing "
  // that equals no expected one. The expected strings end in a space for the same reason.
  static std::string Shown(const Ref<EnergyInfoUI>& window) {
    std::string shown;
    if (window->IsNoEnergyShown()) shown += "none ";
    if (window->IsMissingEnergyShown()) shown += "missing ";
    if (window->IsFullEnergyShown()) shown += "full ";
    if (window->IsInfiniteEnergyShown()) shown += "infinite ";
    return shown;
  }
};

TEST_F(EnergyInfoUITest, ExactlyOneViewStandsForEachEnergyState) {
  struct Case {
    int64_t lives;
    bool refill;
    bool infinite;
    std::string view;
  };
  for (const auto& [lives, refill, infinite, view] : std::vector<Case>{
           {0, true, false, "none "},
           {3, true, false, "missing "},
           {5, false, false, "full "},
           {0, true, true, "infinite "},
           {5, false, true, "infinite "},
           // The cap rose above the lives held, and no refill runs: still a way to lives, and out.
           {3, false, false, "missing "},
       }) {
    SetLives(lives, refill);
    // Unlimited energy is stored as the time it ends, here ten minutes ahead, or zero for none.
    G::userData->Currencies.InfiniteEnergy = infinite ? G::time->NowUnixTimeStamp() + 600 : 0;
    const auto window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(Shown(window), view) << lives << " lives, refill " << refill << ", infinite " << infinite;
    // The window must be gone before the next case, so that it opens anew on the new lives.
    Play("tap EnergyInfo/closeButton\nuntil-gone EnergyInfo");
  }
}

TEST_F(EnergyInfoUITest, TheWindowFollowsLivesWhileOpenAndGemsBuyAFullSet) {
  SetLives(0, true);
  G::userData->Currencies.Gems = 150;
  const auto window = Open();
  Play("wait 1");
  ASSERT_TRUE(window->IsNoEnergyShown());

  // This goes through the currency service, unlike the setup, and the open window must change its
  // view at once.
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Energy(2), CurrencyOperationContext::EnergyBuy());
  EXPECT_TRUE(window->IsMissingEnergyShown());

  Play("tap MissingEnergyGemButton\nuntil-gone EnergyInfo");
  // The set of five is added to the two lives held, even past the cap of five: 2 + 5 = 7. It costs
  // 100 gems, so 150 leaves 50.
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Energy), 7);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), 50);
}

TEST_F(EnergyInfoUITest, WithoutLivesPlayLeadsHereAndAShortPurseThroughTheShopBack) {
  SetLives(0, true);
  // Forty gems are short of the price of 100.
  G::userData->Currencies.Gems = 40;
  Detach(G::uiRoot->OpenPreLevelPopup({}, G::energyService->HasEnergyToPlay(), false, {}, {}));
  Play("until NoEnergyGemButton");
  EXPECT_FALSE(G::uiRoot->PreLevelAdapterUI.IsOpen());

  // The button offers a gem pack instead of lives; closing that leads to the shop, and closing the
  // shop leads back to the lives window.
  Play(
      "tap NoEnergyGemButton\nuntil GemsPackSinglePopup\ntap GemsPackSinglePopup/btnClose\nuntil ShopWindow\ntap "
      "ShopWindow/closeButton\nuntil NoEnergyGemButton");
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Energy), 0);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), 40);
}

}  // namespace
