/*
 * Passes signals about the lobby, the saga map, the shop's closing, upgrades and the windows
 * before a level on to the objects held in G. Windows are found through the slots of the UI root,
 * and a closed one is passed over. The lobby can be missing, so it is tested before use. Popups
 * that open as tasks are detached, and the signal returns before they are up, whereas the saga
 * map's claims and focus moves give their task back for the caller to await. Little is decided
 * here beyond who is told, in what order and on which stage.
 */
#include "app/signals/f.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/store/iap_transaction.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene_object.h"
#include "events/bingo/bingo_window.h"
#include "events/card_collection/card_collection_window.h"
#include "events/endless_level/endless_level_pre_level_popup.h"
#include "events/lottery_wheel/lottery_wheel_window.h"
#include "events/time_limited_spa/time_limited_spa_pre_level_popup.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_window.h"
#include "offers/config/offer.h"
#include "offers/piggy_bank/piggy_lobby_badge.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/level_reward.h"
#include "simulation/level/time_state.h"
#include "simulation/staff/inventory_state.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/helper.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_view_data.h"
#include "ui/prelevel/prelevel_window.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/level_finished_window_factory.h"

// The event spa's map has views of its own, so the saga map's stay as they are while it shows.
void F::HideUI(bool hide) {
  if (const auto collections = G::uiRoot->CardCollectionWindow.IfOpen()) collections->OnHideUi(hide);
  // The tests run from left to right, so the scroller is looked at only when the map window
  // exists.
  if (!G::levelDataStorage->isTLSSaga && G::sagaMapWindow && G::sagaMapWindow->mapScroller) {
    // Walks a copy of the list, so a view that is added or removed while the pages react can't
    // upset the loop. Empty entries are skipped.
    for (const auto& page : std::vector(G::sagaMapWindow->mapScroller->views)) {
      if (page) page->OnHideUi(hide);
    }
  }
  if (const auto wheel = G::uiRoot->LotteryWheel.IfOpen()) wheel->OnHideUi(hide);
  if (const auto bingo = G::uiRoot->Bingo.IfOpen()) bingo->OnHideUi(hide);
  G::hudPresentationFactory->OnHideUi(hide);
  // The windows and the HUD above are told on each stage, but from here on only what belongs to
  // the current one. On a stage other than Lobby and HomeDecor nothing more happens.
  if (G::sceneLoader->StageType == StageType::Lobby) {
    if (G::lobbyUI) G::lobbyUI->OnHideUi(hide);
    return;
  }
  if (G::sceneLoader->StageType == StageType::HomeDecor) {
    if (const auto room = G::homeDecorManager->homeDecorRoomView) room->OnHideUi(hide);
  }
}

void F::ShowCompensationPopup() { G::uiRoot->ShowCompensationPopup(); }

void F::EnergyUpdated() {
  if (G::lobbyUI) G::lobbyUI->UpdateEnergyDisplay();
}

void F::PiggyUpdated(bool gemsAdded) {
  // The result window is there only at the end of a level, and the badge below only in the lobby,
  // so each is tested by itself.
  if (const auto result = G::levelFinishedWindowFactory->window) result->OnPiggyUpdated(gemsAdded);
  // The lobby shows the piggy bank's badge only while there is a piggy offer.
  if (const Ref<PiggyLobbyBadge> badge = G::lobbyUI ? G::lobbyUI->piggyBadge : nullptr) Detach(badge->OnPiggyUpdated());
}

void F::BoosterPurchased(Boost boost) {
  if (const auto adapter = G::uiRoot->PreLevelAdapterUI.IfOpen()) {
    // The adapter can be open while its pre-level window is inactive, for instance with another of
    // its windows in front, so the window's own object is asked. The upgrade popup is told only if
    // the config has it switched on.
    if (adapter->preLevelWindow->Owner()->ActiveInHierarchy()) adapter->preLevelWindow->OnBoosterPurchased(boost);
    if (G::gameConfig->abTestConfig.preLevelUpgradeFlag) adapter->preLevelUpgradePopup->OnBoosterPurchased(boost);
  }
  // These tests don't exclude one another. Each pre-level popup that is open hears of the booster.
  if (G::uiRoot->timeLimitedSpaPreLevelPopup.IsOpen()) {
    G::uiRoot->timeLimitedSpaPreLevelPopup.GetWindow()->OnBoosterPurchased(boost);
  }
  if (G::uiRoot->endlessLevelPreLevelPopup.IsOpen()) {
    G::uiRoot->endlessLevelPreLevelPopup.GetWindow()->OnBoosterPurchased(boost);
  }
}

void F::ShopClosed(OpenShopReason openShopReason) {
  // The shop's notification is refreshed whatever the reason for opening was, so this stays ahead
  // of the early return.
  if (G::lobbyUI) G::lobbyUI->RefreshShopNotif();
  // A shop the player opened themselves may be followed by a popup, unless the lobby is busy with its own.
  const bool idleLobby = G::sceneLoader->StageType == StageType::Lobby && !G::lobbyQueue->queueActive;
  // OpenShopReason::None stands for a shop the player opened. With None in a quiet lobby the code
  // goes on. With another reason, on another stage or with the queue active, it stops here.
  if (openShopReason != OpenShopReason::None || !idleLobby) return;
  // The source must be set before the start, because StartAutoSurface is given only the queue's
  // token and not what set it off.
  G::popupAutoSurfaceManager->SetTriggerAutoSurface(AutoSurfaceSource::Shop);
  Detach(G::popupAutoSurfaceManager->StartAutoSurface(G::lobbyQueue->MasterToken()));
}

void F::OpenChestCardWindow(const ShopButtonData& data, std::function<void(ShopButtonData)> action) {
  Detach(G::uiRoot->OpenCardChestsPopup(data, action));
}

void F::UpgradePurchaseFinalize(StationType station, StationTaskType task, int groupId,
                                std::function<void(bool)> purchaseSuccess, int location, bool isBulkUpgrade) {
  // The callback is passed by copy and not moved, since up to three receivers in this method may
  // need it. Only the upgrade window learns whether this is a bulk upgrade.
  if (const auto window = G::uiRoot->UpgradeUi.IfOpen()) {
    window->TryFinalizePurchase(location, station, task, groupId, purchaseSuccess, isBulkUpgrade);
  }
  if (const auto adapter = G::uiRoot->PreLevelAdapterUI.IfOpen();
      adapter && G::gameConfig->abTestConfig.preLevelUpgradeFlag) {
    adapter->preLevelUpgradePopup->TryFinalizePurchase(location, station, task, groupId, purchaseSuccess);
  }
  // The endless level's pre-level window upgrades nothing itself, so the payment alone is the success.
  if (G::uiRoot->endlessLevelPreLevelPopup.IsOpen()) purchaseSuccess(true);
}

void F::UpgradeClose() {
  if (G::lobbyUI) G::lobbyUI->RefreshUpgradeNotif();
}

void F::OpenUpgrade(OpenedFrom openedFrom, int location) { Detach(G::uiRoot->OpenUpgradePopup(openedFrom, location)); }

// The ids of the claimed spa and chest go to the pins, so that the map can treat those apart from
// the rest. The lobby's view of the next spa is set up again as well, as a claim can change which
// one that is.
void F::SagaMapUpdated(int spaIdClaimed, int chestIdClaimed) {
  if (G::sagaMapWindow) G::sagaMapWindow->RefreshAllPins(spaIdClaimed, chestIdClaimed);
  if (G::lobbyUI) G::lobbyUI->SetUpNextSpaUnlockView();
}

void F::RefreshChestViews() {
  if (G::sagaMapWindow) G::sagaMapWindow->RefreshChestViews();
}

// Gives the map window's task back, so the caller can wait until the claim has played out. This
// and the claims below need a saga map window, with no test for it, and make no copy of levelInfo.
Task<> F::SagaMapClaimBoxAsync(const LevelInfoData& levelInfo) { return G::sagaMapWindow->OnClaimGiftBox(levelInfo); }

Task<> F::SagaMapClaimKey(const LevelInfoData& levelInfo) { return G::sagaMapWindow->OnClaimKey(levelInfo); }

Task<> F::SagaMapClaimSpa(const LevelInfoData& levelInfo, Ref<SagaMapSpaView> spaView) {
  return G::sagaMapWindow->OnClaimSpa(levelInfo, std::move(spaView));
}

Task<> F::SagaMapClaimLocation(const LevelInfoData& levelInfo) { return G::sagaMapWindow->OnClaimLocation(levelInfo); }

Task<> F::SagaMapFocusOnLevelAsync(const LevelInfoData& levelInfo) { return G::sagaMapWindow->FocusOnLevel(levelInfo); }

// The event spa has a map window of its own, which is asked to zoom as well as to move.
Task<> F::TLSSagaMapFocusOnLevelAsync(const LevelInfoData& levelInfo) {
  return G::tlsSagaMapWindow->FocusOnLevel(levelInfo, /*zoom=*/true);
}

Task<> F::SagaMapWindowLoaded() {
  // The scene loader and the lobby queue each keep a flag of their own. Both are set here
  // together, for with only one of them set the other would go on taking the map for not loaded.
  G::sceneLoader->isSagaMapWindowLoaded = true;
  G::lobbyQueue->isSagaMapWindowLoaded = true;
  co_return;
}

// The collection book opens over the map, which steps back meanwhile so that nothing of it shows through.
void F::MoveSagaMapToSaferLocation(bool shouldMove) {
  constexpr float kBehindDepth = 2000;
  constexpr float kUsualDepth = 500;
  const Ref<SceneObject> map = G::sagaMapWindow->Owner();
  const Vec3 position = map->LocalPosition();
  // Only the depth changes, from 500 to 2000 and back, and x and y keep their values. The way back
  // leads to the fixed 500 and not to a remembered depth, so a map placed elsewhere at another
  // depth would end up at 500.
  map->SetLocalPosition({position.x, position.y, shouldMove ? kBehindDepth : kUsualDepth});
}

void F::OpenPreLevel(const PrelevelViewData& viewData, bool hasEnergy, bool isRetryLevel, Action onPlayCallback,
                     Action onCloseCallback) {
  Detach(G::uiRoot->TryOpenPreLevelPopup(viewData, hasEnergy, isRetryLevel, std::move(onPlayCallback),
                                         std::move(onCloseCallback)));
}

// With forceOpen false, the map's handler keeps the say over whether the popup opens.
void F::OpenPreLevelPopupFlow(const LevelInfoData& levelInfoData, Boost boost) {
  Detach(G::sagaMapHandler->OpenPreLevelPopupFlow(levelInfoData, boost, /*forceOpen=*/false));
}

// The event spa is addressed as location 0, and its saved level counts from 1.
void F::OpenTLSPreLevel(Action onPlayCallback, Action onCloseCallback) {
  // A saved level of 1 asks for Level 0, and 12 for Level 11. The saved number must be at least 1,
  // or the index would be negative.
  const int level = G::userData->timeLimitedSpaData.currentLevel - 1;
  const PrelevelViewData viewData{.LevelInfoData = {.Location = 0, .Level = level, .SubLevel = 0}};
  Detach(G::uiRoot->OpenTLSPreLevelPopup(viewData, std::move(onPlayCallback), std::move(onCloseCallback)));
}

// Passes neither a level nor callbacks, unlike OpenTLSPreLevel, so it suits only a popup that has
// been opened before.
void F::ReshowTLSPreLevel() { Detach(G::uiRoot->ReopenTLSPreLevelPopup()); }

void F::OpenEnergyInfo() { Detach(G::uiRoot->OpenEnergyInfoPopup()); }

void F::OpenOutOfHelper(Helper helper) { G::uiRoot->OpenOutOfHelperPopup(helper); }
