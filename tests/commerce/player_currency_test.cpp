#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_collection.h"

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

// Totals by kind: a collection keeps one entry of a kind once it is added to, and a comparison lists the kinds that
// differ in the order of their numbers, whatever the order of the entries.
TEST(PlayerCurrencyTest, CollectionsTotalByKindAndCompareInKindOrder) {
  PlayerCurrencyCollection held{{PlayerCurrency::Gems(5), PlayerCurrency::Coins(1), PlayerCurrency::Gems(3)}};
  EXPECT_EQ(held.GetCount(CurrencyType::Gems), 8);
  EXPECT_TRUE(held.Add(PlayerCurrency::Gems(2)));
  EXPECT_THAT(held.Currencies, testing::ElementsAre(PlayerCurrency::Coins(1), PlayerCurrency::Gems(10)));

  const PlayerCurrencyCollection first{{PlayerCurrency::Gems(0), PlayerCurrency::Coins(100)}};
  const PlayerCurrencyCollection second{{PlayerCurrency::Gems(1), PlayerCurrency::Coins(40)}};
  EXPECT_THAT(PlayerCurrencyCollection::Compare(first, second).Currencies,
              testing::ElementsAre(PlayerCurrency::Coins(60), PlayerCurrency::Gems(-1)));
  EXPECT_TRUE(PlayerCurrencyCollection::Compare(first, first).Currencies.empty());
}
