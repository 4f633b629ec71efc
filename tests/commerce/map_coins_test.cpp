// Each map has its own coin, and a window that shows the cash of a map draws that map's coin beside it: the free cash
// while it cools down, the heap of cash that gems buy, and each save's money when a cloud save meets the device's.
#include "app/signals/f.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_window.h"
#include "data/save/cloud_save_data.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_entry_view_data.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int kSecondMapLevel = 150;

class MapCoinsTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, kSecondMapLevel);
    Play("until playButton\nwait 2");
    ASSERT_EQ(G::sagaMapService->sagaMapId, 2);
  }
  static std::string SpriteOf(const Ref<SceneObject>& image) {
    const Ref<Sprite> sprite = image ? image->GetComponent<Image>()->sprite : nullptr;
    return sprite ? sprite->name : "";
  }
  static std::string SpriteOf(std::string_view image) { return SpriteOf(OnScreen::Find(image)); }
};

TEST_F(MapCoinsTest, TheFreeCashCoolingDownIsTheMapsOwnCoins) {
  G::userData->nextClaimFreeCashTime = G::time->NowUnixTimeStamp() + 3600;
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\ntap seeMore\nwait 1\ntap TabCash\nwait 1");
  const auto shop = G::uiRoot->ShopUi.IfLoaded();
  ASSERT_TRUE(shop);
  EXPECT_EQ(SpriteOf(shop->Owner()->FindDescendant("cooldownIcon")), "coins_free_1");
}

TEST_F(MapCoinsTest, GemsBuyAHeapOfTheMapsOwnCoins) {
  G::uiRoot->OpenExchangePopup(500, false, nullptr, TrackingShopOpenSource::shop_icon, OpenShopReason::None,
                               OpenedFrom::Lobby, 0);
  Play("until CurrencyExchange/_confirmButton\nwait 1");
  EXPECT_EQ(SpriteOf("CurrencyExchange/_currencyOutImage"), "currency_coins_1_3");
}

// The balance above the tiers of an offer is the cash of the map being played, as the coins in the tiers are.
TEST_F(MapCoinsTest, AnOffersLadderShowsTheBalanceInTheMapsOwnCoin) {
  Play("tap offerBadge_tiered_spaday\nwait 2");
  EXPECT_EQ(SpriteOf("offer_popup_tiered_spaday/currencyVisualSetter/Icon"), "currency_coins_1_1");
}

// The bulk of upgrades is paid in the map's cash, so the button that confirms it shows the map's coin.
TEST_F(MapCoinsTest, TheBulkUpgradeIsConfirmedInTheMapsOwnCoin) {
  G::uiRoot->ShowSmartUpgradeConfirmPopup({}, [] {});
  Play("until ConfirmBulkButton\nwait 1");
  EXPECT_EQ(SpriteOf("ConfirmBulkButton/Caption/Icon"), "currency_coins_1_1");
}

// The device's save is still on the first map, the cloud's on the second: each column shows its own map's coin.
TEST_F(MapCoinsTest, EachSaveOfAConflictShowsItsMoneyInTheCoinOfItsMap) {
  const int64_t now = G::time->NowUnixTimeStamp();
  G::uiRoot->OpenLoadDataPopup({.saveTime = now, .currentLastLevel = 12, .currentMoney = 300},
                               {.saveTime = now, .currentLastLevel = kSecondMapLevel, .currentMoney = 900},
                               std::make_shared<CloudSaveData>());
  Play("until LoadDataPopup/serverButton\nwait 1");
  EXPECT_EQ(SpriteOf("LoadDataPopup/imgMoneyLocal"), "currency_coins_0_1");
  EXPECT_EQ(SpriteOf("LoadDataPopup/imgMoneyServer"), "currency_coins_1_1");
}

}  // namespace
