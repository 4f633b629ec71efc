/*
 * Sends currency icons flying to their counters and checks what the landing brings: one callback
 * for each icon, and the release of a counter that was frozen for the flight. Both tests start
 * flights through the UI root and step time until the icons have landed.
 */
#include "ui/animation/ui_animation_view.h"

#include "commerce/currency/player_currency_service.h"

#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"

namespace {

class FlightsTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    view = G::uiRoot->UIAnimationView.GetWindow();
  }

  Ref<UIAnimationView> view;
};

TEST_F(FlightsTest, EveryParticleArrivesWhateverTheAmount) {
  // In these cases an amount below ten flies as that many icons, 100 and 70000 both fly as ten,
  // and zero as none.
  const std::pair<PlayerCurrency, int> cases[] = {
      {PlayerCurrency::Coins(100), 10}, {PlayerCurrency::Gems(3), 3},  {PlayerCurrency::Gems(70000), 10},
      {PlayerCurrency::Energy(1), 1},   {PlayerCurrency::Stars(4), 4}, {PlayerCurrency::BoostCoins(0), 0}};
  for (const auto& [currency, particles] : cases) {
    // Each case has its own counter, shared with the callback, so a late landing can't be counted
    // in the next case or touch a dead local.
    const auto arrivals = std::make_shared<int>();
    G::uiRoot->AnimateCurrencies({currency}, true, /*forceUseCurrenciesAmount=*/true, [arrivals] { ++*arrivals; });
    StepSeconds(3);
    EXPECT_EQ(*arrivals, particles) << currency.ToString();
  }
}

// A claim freezes its counter until the icons land. A second flight that cuts the first one's wait short must still
// let that counter go, or it stays on the old balance.
TEST_F(FlightsTest, ANewFlightStillReleasesTheCounterOfTheOneItCutShort) {
  CurrencyDisplayValue& gems = G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems);
  const int64_t before = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  // The freeze comes before the deposit, so the counter keeps the old balance when the gems are
  // added.
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Gems, true);
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Gems(50), {"test"});
  G::uiRoot->AnimateCurrencies({PlayerCurrency::Gems(50)}, false, false, {});
  StepSeconds(0.3f);
  EXPECT_EQ(gems.Value.Value(), before);

  // These coins are only shown, with no deposit behind them; their part is to interrupt the gems'
  // flight.
  G::uiRoot->AnimateCurrencies({PlayerCurrency::Coins(10)}, false, false, {});
  StepSeconds(4);
  EXPECT_FALSE(gems.DisplayFrozen.Value());
  EXPECT_EQ(gems.Value.Value(), before + 50);
}

}  // namespace
