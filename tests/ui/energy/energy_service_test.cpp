/*
 * Checks when lives are lost and when they come back: by a lost level, by a game closed during
 * one, and by the clock. Lives are read from the currency service, while losses go through the
 * energy service as a level's end would.
 */
#include "ui/energy/energy_service.h"

#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "support/game_test.h"

namespace {

// A new player starts in a level, with a life at stake.
class EnergyServiceTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    game.Wait(3);
  }

  static int64_t Lives() { return G::playerCurrencyService->GetCount(CurrencyType::Energy); }
  // The false says that the level was not won.
  static void Lose() { G::energyService->OnLevelEnded({}, false); }
};

TEST_F(EnergyServiceTest, LivesComeBackOneEachHalfHourUpToTheCap) {
  Lose();
  Lose();
  // The minutes add up: after two losses there are 3 lives, still 3 at 29 minutes, 4 at 31. Ten
  // hours more would be worth twenty lives, but the count stops at 5.
  for (const auto [minutes, lives] : {std::pair{29, 3}, {2, 4}, {600, 5}}) {
    game.Skip(minutes * 60);
    game.Wait(3);
    EXPECT_EQ(Lives(), lives) << "after " << minutes << " more minutes";
  }
  EXPECT_FALSE(G::energyService->GetEnergyRefillTime());
}

TEST_F(EnergyServiceTest, ClosingTheGameMidLevelCostsOneLife) {
  // Boots again over the level that was left running. No level end was reported, so the life is
  // taken on the way back in.
  Boot();
  game.Wait(3);
  EXPECT_EQ(Lives(), 4);
}

TEST_F(EnergyServiceTest, ALossUnderUnlimitedEnergyCostsNothingLater) {
  ASSERT_TRUE(G::userData->Progress.LifeAtStake);
  G::playerCurrencyService->TryDeposit(PlayerCurrency::InfiniteEnergy(TimeSpan::FromSeconds(600)),
                                       CurrencyOperationContext::EnergyBuy());
  Lose();
  EXPECT_EQ(Lives(), 5);
  // The stake must go too, since one left in the save would outlast the unlimited energy.
  EXPECT_FALSE(G::userData->Progress.LifeAtStake);
}

}  // namespace
