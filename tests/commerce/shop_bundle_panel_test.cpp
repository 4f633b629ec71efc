// The shop's offer banners: built from the offers on sale, laid out by their rewards, kept while their offer stays
// on sale, and bought with a press.
#include "commerce/shop/shop_bundle_panel.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_window.h"
#include "data/liveevents/live_event_types.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/hub/ui_root.h"

namespace {

class ShopBundlePanelTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 30);
    Play("until playButton\nwait 2");
    F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
    Play("until ShopWindow\nwait 2");
  }
  static Ref<ShopWindow> Shop() { return G::uiRoot->ShopUi.IfLoaded(); }
  static std::vector<Ref<ShopBundleView>> Banners() {
    return Shop()->Owner()->GetComponentsInChildren<ShopBundleView>(/*includeInactive=*/true);
  }
  static Ref<ShopBundleView> BannerOf(int64_t offerId) {
    for (const auto& banner : Banners()) {
      if (banner->ViewData().OfferId == offerId) return banner;
    }
    return nullptr;
  }
};

// The spa pack is the pre-shop's third slot by default; the other packs of the catalogue wait in the full shop.
TEST_F(ShopBundlePanelTest, ThePacksOnSaleHaveBannersInTheirViews) {
  const Ref<SceneObject> thirdSlot = Shop()->Owner()->FindDescendant("Content3");
  ASSERT_TRUE(thirdSlot);
  const auto inThirdSlot = [&](int64_t offerId) {
    for (const auto& banner : thirdSlot->GetComponentsInChildren<ShopBundleView>()) {
      if (banner->ViewData().OfferId == offerId) return true;
    }
    return false;
  };
  EXPECT_TRUE(inThirdSlot(141)) << "the spa pack";
  Play("tap seeMore\nwait 2");
  const Ref<SceneObject> strip = Shop()->BundlePanel()->entryArea;
  for (const int64_t pack : {140, 142, 143, 144}) {
    const Ref<ShopBundleView> banner = BannerOf(pack);
    ASSERT_TRUE(banner) << pack;
    EXPECT_EQ(banner->Owner()->Parent(), strip) << pack << " stands in the full shop's bundles";
    EXPECT_TRUE(banner->Owner()->ActiveInHierarchy()) << pack;
  }
}

// Coins and gems each take a row of their own; smaller goods share the third, smaller as they count more.
TEST_F(ShopBundlePanelTest, CoinsAndGemsEndTheirRowsAndManyGoodsShrink) {
  const Ref<ShopBundleView> banner = BannerOf(140);
  ASSERT_TRUE(banner);
  ShopBundleView::Data data = banner->ViewData();
  data.Currencies = {{.Currency = PlayerCurrency::Coins(1000)},
                     {.Currency = PlayerCurrency::Gems(50)},
                     {.Currency = {CurrencyType::MoreCustomers, 9}},
                     {.Currency = {CurrencyType::BoostCoins, 10}},
                     {.Currency = {CurrencyType::MoreTime, 2}}};
  banner->SetUp(data, ShopBundleView::OfferedSource::Shop);
  StepFrames(1);
  std::vector<std::pair<CurrencyType, float>> shown;
  for (const auto& display : banner->Owner()->GetComponentsInChildren<CurrencyDisplayView>(true)) {
    if (display->IsAlive()) shown.emplace_back(display->currency.type, display->Owner()->LocalScale().x);
  }
  const std::vector<std::pair<CurrencyType, float>> expected = {{CurrencyType::Coins, 1.0f},
                                                                {CurrencyType::Gems, 1.0f},
                                                                {CurrencyType::MoreCustomers, 0.75f},
                                                                {CurrencyType::BoostCoins, 0.63f},
                                                                {CurrencyType::MoreTime, 0.75f}};
  EXPECT_EQ(shown, expected);
}

// A banner lives as long as its offer is listed; listed again, it is built anew.
TEST_F(ShopBundlePanelTest, ARefreshWithoutAnOfferTakesItsBannerAway) {
  const Ref<ShopBundlePanel> panel = Shop()->BundlePanel();
  const Ref<ShopBundleView> before = BannerOf(143);
  ASSERT_TRUE(before);
  ShopBundleView::Data record = before->ViewData();
  Await(panel->SetUp(Shop(), {}, {}, false));
  StepFrames(1);
  EXPECT_FALSE(before->IsAlive());
  EXPECT_FALSE(panel->TryGetOfferById(143));
  Await(panel->SetUp(Shop(), {record, record}, {}, false));
  const auto again = panel->TryGetOfferById(143);
  ASSERT_TRUE(again);
  EXPECT_NE(again.Get(), before.Get());
}

TEST_F(ShopBundlePanelTest, PressingABannerBuysItsTierThroughTheStore) {
  Play("tap seeMore\nwait 2");
  const Ref<ShopBundleView> banner = BannerOf(140);
  ASSERT_TRUE(banner);
  banner->OnClick();
  Play("until StoreSheet");
}

// A banner's title starts past the picture over its corner; the chain's banner has no such picture, and its title
// stands in the middle of its card rather than 36 off it.
// The piggy bank's and the chain's banners open their own windows: made while the shop was still closed, they once lost
// that action to the banners' own, which buys nothing for them, as the shop first showed.
TEST_F(ShopBundlePanelTest, ThePiggyBankAndTheChainBannersOpenTheirWindows) {
  StartAt(game, 45);
  Play("until playButton\nwait 2");
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play(R"(until ShopWindow
          wait 2
          tap offer_shop_piggybank/button
          until PiggyWindow
          wait 1
          tap PiggyWindow/closeButton
          until-gone PiggyWindow
          tap seeMore
          wait 2)");
  Shop()->Owner()->GetComponentInChildren<ScrollView>()->ScrollTo(
      Shop()->Owner()->FindDescendant("offer_shop_chainedoffer"));
  Play("wait 1\ntap offer_shop_chainedoffer/button\nuntil ChainedOfferPopup");
}

// The upgrade deal's tag shares its copy with the sale's disc, and gives its discount on one line in Japanese too: it
// once read "80%<br>増量", more goods beside a struck old price, and broke in two on the banner.
TEST_F(ShopBundlePanelTest, TheUpgradeDealsTagStandsOnOneLineInJapanese) {
  StartAt(game, 80);
  Play("until playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(LangSupport::JA, false);
  const auto closeEveryWindow = [this] {
    for (const auto& popup : std::vector(G::popupHandler->OpenPopups())) Detach(popup->Hide());
    G::popupHandler->ClearPopups();
    Play("wait 2");
  };
  bool seen = false;
  for (int day = 0; day < 8 && !seen; ++day) {
    Play("skip 86400\nwait 5");
    closeEveryWindow();
    F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
    Play("until ShopWindow\nwait 2");
    if (Shop()->scheduledOfferType == ScheduledOfferType::UpSell) {
      seen = true;
      const Ref<SceneObject> banner = Shop()->Owner()->FindDescendant("offer_shop_schedule_up_sell");
      ASSERT_TRUE(banner);
      const Ref<Text> tag = banner->FindDescendant("tagText")->GetComponent<Text>();
      EXPECT_EQ(tag->GetText().find("<br>"), std::string::npos) << tag->GetText();
      EXPECT_EQ(tag->GetText(), "-80%");
    }
    closeEveryWindow();
  }
  EXPECT_TRUE(seen) << "the upgrade deal runs within a week";
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

TEST_F(ShopBundlePanelTest, ABannerWithoutACornerPictureCentresItsTitle) {
  StartAt(game, 60);
  Play("until playButton\nwait 2");
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\nwait 2\ntap seeMore\nwait 2");
  const auto banners = Banners();
  const auto chain = std::ranges::find(banners, "offer_shop_chainedoffer",
                                       [](const Ref<ShopBundleView>& banner) { return banner->Owner()->name; });
  ASSERT_NE(chain, banners.end());
  Shop()->Owner()->GetComponentInChildren<ScrollView>()->ScrollTo((*chain)->Owner());
  Play("wait 1");
  const auto card = OnScreen::RectOf((*chain)->Owner());
  const auto title = OnScreen::RectOf((*chain)->Owner()->FindDescendant("title"));
  ASSERT_TRUE(card && title);
  EXPECT_NEAR(title->Center().x, card->Center().x, 1);
}

// The third row of a pack holds three goods side by side, each amount after its picture: an amount keeps a gap from
// the next good's picture, where "1" stood against it.
TEST_F(ShopBundlePanelTest, TheGoodsOfAPacksThirdRowStandApart) {
  const auto banners = Banners();
  const auto pack = std::ranges::find(banners, "offer_shop_pack02",
                                      [](const Ref<ShopBundleView>& banner) { return banner->Owner()->name; });
  ASSERT_NE(pack, banners.end());
  const Ref<SceneObject> rows = (*pack)->Owner()->FindDescendant("Column");
  ASSERT_TRUE(rows && rows->ChildCount() == 3);
  const Ref<SceneObject> third = rows->Child(2);
  ASSERT_EQ(third->ChildCount(), 3);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    const float unit = std::min(width / 2436.0f, height / 1125.0f);
    for (int good = 0; good + 1 < third->ChildCount(); ++good) {
      const auto amount = third->Child(good)->FindDescendant("amount")->GetComponent<Text>();
      const auto next = OnScreen::RectOf(third->Child(good + 1)->FindDescendant("image"));
      ASSERT_TRUE(amount && next);
      const Rect bounds = amount->TextBounds();
      const float right =
          ScreenSpace::ToScreen(amount->Owner(), amount->Owner()->TransformPoint(Vec3(bounds.max, 0))).x;
      EXPECT_GE(next->min.x - right, 16 * unit) << "good " << good << " at " << width << "x" << height;
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
