// The bar that flies purchases into their counters during a level, and the small cash-and-gems header.
#include "commerce/shop/purchase_inventory_ui.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/simple_currency_hud_view.h"
#include "engine/ui/text.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "support/level_test.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/booster_selection_item.h"

namespace {

// These tests run the bar inside a started level and step the game clock between checks, so each
// wait is a point on the animation's timeline. Where money is deposited, the ledger holds the new
// balance before the bar shows it, and the text on the bar may lag behind on purpose. The bar and
// an open window both keep the game paused, and play resumes once neither needs it.
class PurchaseInventoryTest : public LevelTest {
 protected:
  static Ref<PurchaseInventoryUI> Bar() { return G::hudPresentationFactory->purchaseInventoryUI; }
  static std::string TextOf(const Ref<Text>& text) { return std::string(text->GetText()); }
};

TEST_F(PurchaseInventoryTest, CashFliesFirstAndTheBoosterCountsUpFromItsOldCountAfterwards) {
  RestartAndBegin();
  const std::vector<PlayerCurrency> rewards{PlayerCurrency::Coins(500), PlayerCurrency::BoostCoins(2)};
  G::playerCurrencyService->TryDeposit(rewards, CurrencyOperationContext::FTUE());
  // Read after the deposit, so the count before it is boosters - 2. With 3 in stock at first this
  // is 5, and the bar must still say 3 while the cash flies.
  const int64_t boosters = G::playerCurrencyService->GetCount(CurrencyType::BoostCoins);
  const auto bar = Bar();
  // Detached, because the animation only advances while the test steps the game; the waits below
  // add up to 0.3, 1.1, 2.3 and 4.8 seconds from here.
  Detach(bar->OnAfterPurchase(rewards, {}, false, -1, false));
  EXPECT_TRUE(bar->IsAnimating());
  EXPECT_TRUE(Clock().GamePaused);

  Play("wait 0.3");
  EXPECT_TRUE(bar->Owner()->ActiveSelf());
  EXPECT_TRUE(bar->rootCashCurrency->ActiveSelf());
  EXPECT_FALSE(bar->rootGemsCurrency->ActiveSelf());
  EXPECT_FALSE(bar->energyDisplayUI->Owner()->ActiveSelf());
  EXPECT_TRUE(bar->rootBooster->ActiveSelf());
  EXPECT_TRUE(bar->boosterDoubleCoins->Owner()->ActiveSelf());
  EXPECT_FALSE(bar->boosterStationSpeed->Owner()->ActiveSelf());
  Play("wait 0.8");
  EXPECT_EQ(TextOf(bar->txtBoosterDoubleCoins), std::to_string(boosters - 2)) << "the cash flies alone first";

  // The text reaches the full count before the bar has finished, so a settled number does not mean
  // the animation is over.
  Play("wait 1.2");
  EXPECT_EQ(TextOf(bar->txtBoosterDoubleCoins), std::to_string(boosters));
  EXPECT_TRUE(bar->IsAnimating());

  Play("wait 2.5");
  EXPECT_FALSE(bar->IsAnimating());
  EXPECT_FALSE(bar->Owner()->ActiveSelf());
  EXPECT_FALSE(Clock().GamePaused);
}

TEST_F(PurchaseInventoryTest, ARewardWithNowhereToFlyStillWaitsAndAnOpenWindowKeepsTheGamePaused) {
  RestartAndBegin();
  const auto bar = Bar();
  // Neither the cash group nor the booster group shows for stars, yet the bar stays busy and runs
  // through its waits.
  Detach(bar->OnAfterPurchase({PlayerCurrency::Stars(3)}, {}, false, -1, false));
  EXPECT_FALSE(bar->rootCurrency->ActiveSelf());
  EXPECT_FALSE(bar->rootBooster->ActiveSelf());
  Play("wait 1.5");
  EXPECT_TRUE(bar->IsAnimating()) << "the stars hold the bar for the second batch's wait";

  F::OpenEnergyInfo();
  Play("until EnergyInfo\nwait 2");
  EXPECT_TRUE(Clock().GamePaused) << "the game stays still while a window is open";
  EXPECT_TRUE(bar->IsAnimating());
  // The bar was still animating after more than three seconds with the window open. It ends, and
  // the pause with it, only once the window has closed and a little more time has passed.
  Play("tap EnergyInfo/closeButton\nuntil-gone EnergyInfo\nwait 1.5");
  EXPECT_FALSE(Clock().GamePaused);
  EXPECT_FALSE(bar->IsAnimating());
}

// The bar writes the balances as the windows of the shop write them: "12,345", not "12345".
TEST_F(PurchaseInventoryTest, TheBarWritesItsBalancesWithGroupedDigits) {
  RestartAndBegin();
  const auto count = [](CurrencyType type) { return G::playerCurrencyService->GetCount(type); };
  // Depositing the difference lands on the exact totals whatever the save starts with: from 500
  // coins it adds 11,845. The starting balances must lie below the targets.
  G::playerCurrencyService->TryDeposit({PlayerCurrency::Coins(12345 - count(CurrencyType::Coins)),
                                        PlayerCurrency::Gems(1234 - count(CurrencyType::Gems))},
                                       CurrencyOperationContext::FTUE());
  Play("wait 1");
  Bar()->RefreshValue();
  EXPECT_EQ(TextOf(Bar()->txtCoins), "12,345");
  EXPECT_EQ(TextOf(Bar()->txtGems), "1,234");
}

TEST_F(PurchaseInventoryTest, TheHeaderRendersTheDisplayedBalancesOnlyFromItsSecondEnabling) {
  // In the scene, so that the scene's end breaks the header's reference to its own text.
  const auto object = SceneObject::Create("Header");
  // Inactive while it is put together, so that the first enabling happens with coinsText already
  // set and the dash in place.
  object->SetActive(false);
  const auto coins = object->AddComponent<Text>();
  const auto header = object->AddComponent<SimpleCurrencyHUDView>();
  header->coinsText = coins;
  // No balance is ever written as a dash, so finding it later proves that the header has not
  // written yet.
  coins->SetText("-");
  object->SetActive(true);
  EXPECT_EQ(TextOf(coins), "-") << "the first enabling comes with the clone";
  object->SetActive(false);
  object->SetActive(true);
  // The header follows the animated display value, which can differ from the ledger's balance
  // during a flight, and writes it without digit grouping.
  const int64_t shown = G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value();
  EXPECT_EQ(TextOf(coins), std::to_string(shown));
}

}  // namespace
