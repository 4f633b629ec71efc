// The shop in the event spa, as a player there meets it: the event's offer with the event's emblem rather than the
// shop's own art, and the event's manager pack.
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_bundle_panel.h"
#include "commerce/shop/shop_bundle_view.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_window.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "offers/premium_managers/offer_manager_items.h"
#include "ui/hub/ui_root.h"

namespace {

using EventSpaBanner = TimeLimitedSpaTest;

TEST_F(EventSpaBanner, TheEventSpasOfferInTheShopWearsTheEventsEmblem) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  Saved().currentLevel = G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel;
  eventSpa.ResetTlsOfferData();
  eventSpa.CheckTlsOffer();
  ASSERT_TRUE(eventSpa.IsTlsOfferActive());
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\nwait 2\ntap seeMore\nwait 2");
  // The event's manager pack beside it is at its full price: no "-0%" tag. It shows the station the manager runs.
  EXPECT_FALSE(Sees("\"-0%\""));
  const auto shop = G::uiRoot->ShopUi.IfLoaded();
  const auto packs = shop->Owner()->GetComponentsInChildren<OfferManagerPackItem>();
  ASSERT_EQ(packs.size(), 1u);
  shop->Owner()->GetComponentInChildren<ScrollView>()->ScrollTo(packs.front()->Owner());
  Play("wait 1");
  const Ref<SceneObject> station = packs.front()->Owner()->FindDescendant("stationImage");
  ASSERT_TRUE(station);
  EXPECT_TRUE(OnScreen::RectOf(station)) << "the event's station beside its manager";
  Picture("tls_manager_pack_shop_item");
  // The default catalogue sells the event's offer in its own popup; a catalogue that lists it in the shop shows this.
  const Ref<ShopBundlePanel> panel = shop->BundlePanel();
  Await(panel->SetUp(shop, {{.Type = OccasionType::TlsOffer, .Theme = "tls_offer", .OfferId = 991}}, {}, false));
  const auto banner = panel->TryGetOfferById(991);
  ASSERT_TRUE(banner);
  Play("wait 1");
  Picture("tls_offer_shop_banner");

  const Ref<Sprite> emblem = G::asset->GetWorldSprite("TLS_icon_event");
  ASSERT_TRUE(emblem);
  int tiers = 0;
  for (const auto& image : banner->Owner()->GetComponentsInChildren<Image>(/*includeInactive=*/true)) {
    if (image->Owner()->name != "tlsTheme") continue;
    EXPECT_EQ(image->sprite, emblem);
    ++tiers;
  }
  EXPECT_EQ(tiers, 3) << "one emblem a tier";
}

}  // namespace
