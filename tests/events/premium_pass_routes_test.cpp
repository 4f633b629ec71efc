// The premium pass is sold from the shop and from the offer beside the near-miss window, besides the pass's own window.
// Over either it hides what stands behind it, and closing it gives the player back the window it opened from.
#include <gtest/gtest.h>

#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/level_config.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "events/spa_pass/spa_pass_service.h"
#include "support/window_pictures.h"
#include "ui/near_miss/near_miss_service.h"

namespace {

class PremiumPassRoutesTest : public WindowPicturesTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
};

TEST_P(PremiumPassRoutesTest, FromTheShopItClosesBackToTheShop) {
  StartAt(140);
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::top_bar, OpenShopReason::None);
  Play("until ShopWindow\nwait 2\ntap seeMore\nwait 2\nwheel ShopWindow -30\nwait 1");
  Play("tap shop_event_bundle_SpaPass/button\nuntil SpaPassConfirmWindow\nwait 1");
  Pictured("premium_pass_over_the_shop", {"SpaPassConfirmWindow/Paper"});
  Play("tap SpaPassConfirmWindow/closeButton\nuntil-gone SpaPassConfirmWindow\nwait 1");
  EXPECT_TRUE(Sees("ShopWindow"));
  EXPECT_FALSE(G::spaPassService->IsSpaPassPaid());
}

// The pass's card has a template of its own there, as no offer of the shop's sells the pass: without it the near-miss
// window offered nothing and the game logged the missing card.
TEST_P(PremiumPassRoutesTest, BoughtBesideTheNearMissWindowItResolvesThatWindow) {
  StartAt(30);
  ASSERT_TRUE(G::spaPassService->IsSpaPassActive());
  // The built-in settings offer the near-miss window's sale to nobody; a player of a band that it is for.
  OutOfCustomerTenureConfig band;
  band.maxTenureInSeconds = std::numeric_limits<int32_t>::max();
  band.iapEnabled = true;
  G::nearMissService->outOfCustomerConfig.tenures = {band};
  G::nearMissService->outOfCustomerConfig.outOfCustomerIAPPriorities = {ShopPriorityEnum::SpaPass};
  Play(
      "tap playButton\ntap Classic/playButton\ntap LevelIntro\nuntil-gone LevelIntro\nwait 100\nuntil NearMiss\nwait "
      "2");
  Pictured("near_miss_selling_the_premium_pass", {"offerContainer/button"});
  Screen::Resize(1024, 768);
  Play("wait 0.5");
  const std::vector<std::string> small = TextsTooSmall(OnScreen::Find("offerContainer"));
  EXPECT_TRUE(small.empty()) << fmt::format("{}", fmt::join(small, ", "));
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("wait 0.5\ntap offerContainer/button\nuntil SpaPassConfirmWindow\nwait 1");
  Pictured("premium_pass_over_the_near_miss", {"SpaPassConfirmWindow/Paper"});
  Play("tap spaPassBuyButton\nuntil StoreSheet\ntap buyButton\nuntil SpaPassAcquiredWindow\nwait 2");
  EXPECT_TRUE(G::spaPassService->IsSpaPassPaid());
  Play("tap SpaPassAcquiredWindow/closeButtonOk\nuntil-gone SpaPassAcquiredWindow\nuntil-gone NearMiss");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(PremiumPassRoutesTest);

}  // namespace
