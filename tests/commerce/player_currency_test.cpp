#include "commerce/currency/player_currency.h"

#include <gmock/gmock.h>

TEST(PlayerCurrencyTest, SinglePrecisionRoundsToEvenAndDoubleTruncates) {
  EXPECT_EQ((PlayerCurrency::Gems(10) * 0.25f).count, 2);
  EXPECT_EQ((PlayerCurrency::Gems(14) * 0.25f).count, 4);
  EXPECT_EQ((PlayerCurrency::Gems(7) * 0.5).count, 3);
}

TEST(PlayerCurrencyTest, AddingToAListJoinsTheSameType) {
  std::vector<PlayerCurrency> list = {{CurrencyType::Coins, 50, 7}};
  list += PlayerCurrency::Coins(100);
  list += PlayerCurrency::Stars(1);
  EXPECT_THAT(list, testing::ElementsAre(PlayerCurrency::Coins(150), PlayerCurrency::Stars(1)));
}
