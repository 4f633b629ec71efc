// Quitting frees everything that a boot made, so that the next boot starts from nothing and nothing piles up.
#include "app/signals/f.h"
#include "commerce/shop/shop_opening.h"
#include "support/game_test.h"

namespace {

using QuitTest = GameTest;

// Windows that point at their parts and back are the likeliest to keep one another alive.
TEST_F(QuitTest, AQuitFreesEveryObjectOfTheBootAndOfItsWindows) {
  const int before = Object::InstanceCount();
  Play("start-at 6\nuntil playButton\nwait 3\ntap bookButton\nwait 2");
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::top_bar, OpenShopReason::None);
  Play("until ShopWindow\nwait 1");
  game.Quit();
  EXPECT_EQ(Object::InstanceCount(), before);

  Play("start-at 6\nuntil playButton");
  game.Quit();
  EXPECT_EQ(Object::InstanceCount(), before);
}

}  // namespace
