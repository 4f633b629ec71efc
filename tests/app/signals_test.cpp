// Signals of the map and of the way into a level.
#include "app/signals/f.h"
#include "commerce/shop/shop_opening.h"
#include "drive/start_at.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_window.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/near_miss_window.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/get_more_boosters_window.h"

namespace {

class SignalsTest : public GameTest {};

TEST_F(SignalsTest, TheMapStepsBackBehindTheBookAndReturnsToItsDepth) {
  Boot();
  const Ref<SceneObject> map = G::sagaMapWindow->Owner();
  map->SetLocalPosition({12, 34, 77});
  F::MoveSagaMapToSaferLocation(true);
  EXPECT_EQ(map->LocalPosition(), Vec3(12, 34, 2000));
  F::MoveSagaMapToSaferLocation(false);
  EXPECT_EQ(map->LocalPosition(), Vec3(12, 34, 500));
}

TEST_F(SignalsTest, AWindowThatLeadsBackToTheLevelOpensItsPreLevelWindow) {
  StartAt(game, 12);
  Play("until playButton\nwait 3");
  F::OpenPreLevelPopupFlow(G::sagaMapService->ConvertToLevelInfoData(11), Boost::None);
  EXPECT_TRUE(StepUntil([] { return G::uiRoot->PreLevelAdapterUI.IsOpen(); }, 5));
}

// Signals reach a window only while it is open: one that is closed, or was never made, is neither told nor made.
TEST_F(SignalsTest, ClosedWindowsAreNeitherToldNorMade) {
  Boot();
  UIRoot& ui = *G::uiRoot;
  const std::vector<std::pair<std::string_view, const LazyWindowSlot*>> slots = {
      {"near miss", &ui.NearMiss},
      {"more boosters", &ui.GetMoreBoosters},
      {"energy", &ui.EnergyInfoUI},
      {"upgrades", &ui.UpgradeUi},
      {"pre-level", &ui.PreLevelAdapterUI},
      {"single gems pack", &ui.gemsPackSinglePopup},
      {"customer detail", &ui.collectionBookRegularDetailPopup},
      {"lottery wheel", &ui.LotteryWheel},
      {"bingo", &ui.Bingo},
      {"collections", &ui.CardCollectionWindow},
  };
  for (const auto& [name, slot] : slots) {
    if (slot->IsOpen()) FAIL() << name << " is open at the start";
  }
  int upgradesReported = 0;
  F::PurchaseHandled("gem03", "shop");
  F::InAppsInitialized(true, "");
  F::HideUI(true);
  F::HideUI(false);
  F::BoosterPurchased(Boost::AssistantSpeed);
  F::UpgradePurchaseFinalize(
      StationType::Massage, StationTaskType::Massage, 0, [&](bool) { ++upgradesReported; }, 0, false);
  F::TeamLeave();
  F::SpaPassUpdated();
  F::EventBundlePurchased();
  Play("wait 0.5");
  for (const auto& [name, slot] : slots) EXPECT_FALSE(slot->IsOpen()) << name;
  EXPECT_FALSE(ui.NearMiss.IfLoaded());
  EXPECT_FALSE(ui.GetMoreBoosters.IfLoaded());
  EXPECT_FALSE(ui.UpgradeUi.IfLoaded());
  // With no upgrade window open, nobody finished the purchase, so it is not reported as done.
  EXPECT_EQ(upgradesReported, 0);
}

// While the event spa's map shows, the saga map's scenery is left as it is.
TEST_F(SignalsTest, HidingTheInterfaceLeavesTheSagaMapAloneUnderTheEventSpa) {
  StartAt(game, 12);
  Play("until playButton\nwait 3");
  Ref<SceneObject> scenery;
  for (const auto& view : G::sagaMapWindow->mapScroller->views) {
    if (!view || !view->gamePlayObjects) continue;
    for (const auto& child : view->gamePlayObjects->Children()) {
      if (child && child->ActiveSelf()) scenery = child;
    }
  }
  ASSERT_TRUE(scenery);
  G::levelDataStorage->isTLSSaga = true;
  F::HideUI(true);
  Play("wait 1");
  EXPECT_TRUE(scenery->ActiveSelf());
  G::levelDataStorage->isTLSSaga = false;
  F::HideUI(true);
  EXPECT_TRUE(StepUntil([&] { return !scenery->ActiveSelf(); }, 3));
  F::HideUI(false);
  EXPECT_TRUE(StepUntil([&] { return scenery->ActiveSelf(); }, 3));
}

// The shop covers the upgrade window, which closes through its own close handling.
TEST_F(SignalsTest, TheUpgradeWindowGivesWayToTheShop) {
  StartAt(game, 12);
  Play("until playButton\nwait 1");
  Detach(G::uiRoot->OpenUpgradePopup(OpenedFrom::Lobby, 0));
  ASSERT_TRUE(StepUntil([] { return G::uiRoot->UpgradeUi.IsOpen(); }, 5));
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::top_bar, OpenShopReason::Upgrade);
  Play("until ShopWindow\nwait 1");
  EXPECT_FALSE(G::uiRoot->UpgradeUi.IsOpen());
}

}  // namespace
