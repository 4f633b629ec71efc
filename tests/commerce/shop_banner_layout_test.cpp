// The shop's offer banners as a player reads them, in each language and at the widest and the squarest screen.
#include <gmock/gmock.h>

#include "app/signals/f.h"
#include "commerce/shop/shop_bundle_view.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_window.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "offers/piggy_bank/piggy_service.h"
#include "support/window_pictures.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

using ShopBannerLayoutTest = WindowPicturesTest;

// A countdown's pill stands taller than its box, and once hid the tails of the title above it: the piggy bank's
// banner read "Piagu Bank". Each banner that shows a countdown keeps its title's letters clear of the pill.
TEST_P(ShopBannerLayoutTest, EachBannersTitleStandsClearOfItsCountdown) {
  constexpr int kWinsThatFillThePiggyBank = 12;
  StartAt(31);
  for (int win = 0; win < kWinsThatFillThePiggyBank; ++win) G::piggyService->AddVictory();
  G::lobbyUI->SetupBadges();
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::top_bar, OpenShopReason::None);
  Play("until ShopWindow\nwait 2");
  Pictured("shop_banners");
  const auto shop = G::uiRoot->ShopUi.IfOpen();
  ASSERT_TRUE(shop);
  std::vector<std::string> checked;
  for (const auto& banner : shop->Owner()->GetComponentsInChildren<ShopBundleView>()) {
    const Ref<SceneObject> timer = banner->Owner()->FindDescendant("timerRoot");
    const Ref<SceneObject> titleObject = banner->Owner()->FindDescendant("title");
    const Ref<Text> title = titleObject ? titleObject->GetComponent<Text>() : nullptr;
    if (!timer || !title || timer->Children().empty()) continue;
    const auto letters = CharactersOf(*title);
    const auto countdown = OnScreen::RectOf(timer->Children().front());
    if (!letters || !countdown) continue;
    checked.push_back(banner->Owner()->Path());
    EXPECT_TRUE(letters->max.y <= countdown->min.y || countdown->max.y <= letters->min.y)
        << banner->Owner()->Path() << ": \"" << title->GetText() << "\" runs under its countdown";
  }
  EXPECT_THAT(checked, testing::Contains(testing::HasSubstr("piggybank")));
}

// The no-ads banner's line over its days once stood centred on the card, and the French "Pas de publicité pendant"
// ran under the picture on the card's corner. Once the first advert has played it stands clear of it at each size.
TEST_P(ShopBannerLayoutTest, TheNoAdsBannersLinesStandClearOfItsPicture) {
  StartAt(15);
  G::userData->AdData.InterstitialAdsTotal = 1;
  G::userData->AdData.InterstitialUnlocked = true;
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::top_bar, OpenShopReason::None);
  Play("until temporaryNoAdsAmountHeaderText\nwait 1");
  Pictured("shop_no_ads_banner");
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    const Ref<SceneObject> header = OnScreen::Find("temporaryNoAdsAmountHeaderText");
    ASSERT_TRUE(header) << width;
    const auto letters = CharactersOf(*header->GetComponent<Text>());
    const auto art = OnScreen::RectOf(header->Parent()->FindDescendant("Art"));
    ASSERT_TRUE(letters && art) << width;
    EXPECT_GE(letters->min.x, art->max.x)
        << header->GetComponent<Text>()->GetText() << " at " << width << "x" << height;
  }
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(ShopBannerLayoutTest);

}  // namespace
