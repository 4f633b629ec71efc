// The ledger: amounts whose ids name no saved entry are refused, and no balance leaves its range.
#include "commerce/currency/player_currency_service.h"
#include "data/save/currencies.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "support/game_test.h"

namespace {

// The tests boot a game, push amounts through the one ledger service and judge the outcome by the
// saved user data. Saved() turns that whole data into JSON, so comparing two copies catches a
// change in any serialised field, not just in the balance the amount was meant for.
class PlayerCurrencyServiceTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }
  static PlayerCurrencyService& Ledger() { return *G::playerCurrencyService; }
  static std::string Saved() { return ToJson(*G::userData); }
};

// Ids come from tables and the server: one outside the saved arrays must neither write past them nor be granted.
TEST_F(PlayerCurrencyServiceTest, AnIdThatNamesNoEntryIsRefusedAndChangesNothing) {
  // An array of n entries has ids 0 to n - 1, so its size is the first id past the end. The sizes
  // are read from the booted save, which keeps the test on that edge if the arrays grow.
  const auto furniture = G::userData->homeDecorData.furnitureInventoryArray.size();
  const auto managers = G::userData->Currencies.PremiumManager.size();
  const auto chests = G::userData->Currencies.QueuedChests.size();
  for (const PlayerCurrency& stray : {
           PlayerCurrency::Furniture(1, -1),
           PlayerCurrency::Furniture(1, static_cast<int>(furniture)),
           PlayerCurrency{CurrencyType::PremiumManager, 1, -3},
           PlayerCurrency{CurrencyType::PremiumManager, 1, static_cast<int>(managers)},
           PlayerCurrency{CurrencyType::Chest, 1, static_cast<int>(chests)},
           PlayerCurrency::ItemPart(2, CurrencyType::Gems),
       }) {
    SCOPED_TRACE(stray.ToString());
    const std::string before = Saved();
    EXPECT_FALSE(Ledger().TryDeposit(stray, {"test"}));
    EXPECT_EQ(Saved(), before);
  }
}

TEST_F(PlayerCurrencyServiceTest, BalancesStayBetweenZeroAndTheLargestCountAndARefusalChangesNothing) {
  G::userData->Currencies.Gems = 10;
  EXPECT_FALSE(Ledger().TryWithdraw({{"test"}, PlayerCurrency::Gems(11)}));
  // Taken as a plain addition, this would leave 10 - 20 = -10.
  EXPECT_FALSE(Ledger().TryDeposit(PlayerCurrency::Gems(-20), {"test"}));
  // Each 6 alone fits in the balance of 10, but together they need 12. The list is refused as a
  // whole, so the balance stays at 10 and does not stop at 4.
  EXPECT_FALSE(Ledger().TryWithdraw({"test"}, {PlayerCurrency::Gems(6), PlayerCurrency::Gems(6)}));
  EXPECT_EQ(G::userData->Currencies.Gems, 10);

  EXPECT_TRUE(Ledger().TryDeposit(PlayerCurrency::Gems(std::numeric_limits<int64_t>::max()), {"test"}));
  // A deposit onto a full balance still counts as a success: the sum is held at the largest value,
  // where plain addition would overflow.
  EXPECT_TRUE(Ledger().TryDeposit(PlayerCurrency::Gems(5), {"test"}));
  EXPECT_EQ(G::userData->Currencies.Gems, std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(Ledger().TryWithdraw({{"test"}, PlayerCurrency::Gems(std::numeric_limits<int64_t>::max())}));
  EXPECT_EQ(G::userData->Currencies.Gems, 0);
}

}  // namespace
