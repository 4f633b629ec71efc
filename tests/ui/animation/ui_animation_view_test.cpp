#include "ui/animation/ui_animation_view.h"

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
  const std::pair<PlayerCurrency, int> cases[] = {
      {PlayerCurrency::Coins(100), 10}, {PlayerCurrency::Gems(3), 3},  {PlayerCurrency::Gems(70000), 10},
      {PlayerCurrency::Energy(1), 1},   {PlayerCurrency::Stars(4), 4}, {PlayerCurrency::BoostCoins(0), 0}};
  for (const auto& [currency, particles] : cases) {
    const auto arrivals = std::make_shared<int>();
    G::uiRoot->AnimateCurrencies({currency}, true, /*forceUseCurrenciesAmount=*/true, [arrivals] { ++*arrivals; });
    StepSeconds(3);
    EXPECT_EQ(*arrivals, particles) << currency.ToString();
  }
}

}  // namespace
