// The home's content comes with a header of its own once the player is far enough; reminders mark the lobby's button,
// the room's shop button and the slots whenever there is something new to place or to buy.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr char kDownloadSource[] = "META";

// Null while there is no lobby, so callers test the result each time, and again after an await,
// since the lobby can go away meanwhile.
Ref<HomeDecorLobbyHUD> LobbyButton() { return G::lobbyUI ? G::lobbyUI->homeDecorHUD : nullptr; }

// Idle needs a queue that has finished at least once: before its first run the queue is inactive
// too, and would otherwise pass as done.
bool LobbyIsIdle() {
  return G::sceneLoader->StageType == StageType::Lobby && !G::popupHandler->HasAnyOpenPopups() &&
         !G::lobbyQueue->queueActive && G::lobbyQueue->queueFinishedOnce;
}

}  // namespace

bool HomeDecorManager::IsDownloading() const {
  const auto& header = Zoq::Download()->headerDataForHomeDecor;
  return header && G::bundleDownloadManager->IsDownloading(header);
}

void HomeDecorManager::TryDownloadAdditionalBundles() {
  // DoInitialize sets the flag just before it calls this, so an earlier call from elsewhere does
  // nothing.
  if (!initialized) return;
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() < G::gameConfig->homeDecorConfig.triggerDownloadBundleLevel) return;
  Detach(DownloadBundles(false));
}

Task<> HomeDecorManager::DownloadBundles(bool forceDownload) {
  if (IsDownloading() && !forceDownload) co_return;
  // Copied, not referenced, because the coroutine suspends below and the shared header may be
  // replaced in the meantime.
  const auto header = Zoq::Download()->headerDataForHomeDecor;
  if (!header) co_return;
  if (!co_await G::bundleDownloadManager->DownloadBundles(header, kDownloadSource, forceDownload)) co_return;
  assetsReady = co_await G::asset->TryLoadAssetHomeDecorSaga();
  // Waiting actions run as soon as the assets load, without waiting for the lobby; only the map
  // update and the tutorials below need it idle.
  if (assetsReady) RunDownloadCompletedActions();
  co_await Until(LobbyIsIdle);
  F::SagaMapUpdated(-1, -1);
  // Read after the wait, so both tutorials get the token that the queue holds at that moment, not
  // one from before the download.
  const CancellationToken token = G::lobbyQueue->MasterToken();
  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorUnlock, token);
  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorTeaser, token);
}

// Calls back at once, inside this call, when the assets are ready; otherwise it queues the action
// until a download completes.
void HomeDecorManager::WaitingHomeDecorAssetsReady(std::function<void()> onReady, Ref<Object> owner) {
  if (assetsReady) {
    onReady();
    return;
  }
  // The last value records whether an owner was given at all. Without it, an action that never had
  // an owner would look the same as one whose owner is gone, and would be dropped.
  onDownloadCompleted.push_back({std::move(onReady), owner, bool(owner)});
}

// Each action runs once; one whose window has closed since is dropped, since a later download would otherwise
// replay the actions of every lobby visit before it.
void HomeDecorManager::RunDownloadCompletedActions() {
  // The list is swapped for an empty one before the loop, so an action that registers another adds
  // to the new list and does not disturb the iteration.
  for (const PendingAction& pending : std::exchange(onDownloadCompleted, {})) {
    if (pending.owned && !pending.owner) continue;
    pending.action();
  }
}

void HomeDecorManager::CheckFurnitureReminderNotif(CheckFurnitureReminder whatToCheck) {
  const HomeDecorData& home = Data();
  // New furniture, or an awaited room that has become available, sets both marks together, and a
  // check that finds neither clears both.
  if (whatToCheck != CheckFurnitureReminder::Purchasable) {
    const bool show = !home.recentlyUnlockedFurnitureIndexes.empty() ||
                      (home.waitingForNewRoom && IsRoomAvailable(home.lastUnlockedHouseInfo));
    shouldShowReminderNotifOnSagaHUD = shouldShowReminderNotifOnShopButton = show;
  }
  // The purchasable reminder yields to a mark that is already up and touches the lobby's mark
  // only. It counts as shown only when the list has entries, so an empty list leaves it for a
  // later check.
  if (whatToCheck != CheckFurnitureReminder::NewFurniture && !hasShowPurchasableReminderNotif &&
      !shouldShowReminderNotifOnSagaHUD) {
    shouldShowReminderNotifOnSagaHUD = hasShowPurchasableReminderNotif = !purchasableFurnitureIndexes.empty();
  }
  if (const auto button = LobbyButton()) button->RefreshNotification();
}

Task<> HomeDecorManager::CheckHomeDecorFurnitureUnlocked() {
  if (IsDownloading() && !assetsReady) {
    // Comes back to this same method once the assets are in. The lambda goes through the global
    // manager and has no owner, so closing a window does not drop it.
    WaitingHomeDecorAssetsReady([] { Detach(G::homeDecorManager->CheckHomeDecorFurnitureUnlocked()); });
    co_return;
  }
  // Awaited so that the new room's tooltip below does not overlap it: both use the same tooltip
  // root.
  if (const auto button = LobbyButton()) co_await button->ShowFurnitureUnlocked(unlockedFurnitureOnThisLevel);
  unlockedFurnitureOnThisLevel.clear();
  const HomeDecorData& home = Data();
  if (home.waitingForNewRoom && IsRoomAvailable(home.lastUnlockedHouseInfo) && !hasShowNewRoomArrivedNotif) {
    if (const auto button = LobbyButton()) Detach(button->ShowNewRoomArrivedTooltip());
    hasShowNewRoomArrivedNotif = true;
  }
}

bool HomeDecorManager::SlotHasNewApplicableFurniture(std::string_view slotCategory) const {
  const auto& categories = Data().slotCategoryNewApplicableFurniture;
  return std::ranges::find(categories, slotCategory) != categories.end();
}

void HomeDecorManager::RemoveNewApplicableFurnitureNotif(std::string_view slotCategory) {
  std::erase(Data().slotCategoryNewApplicableFurniture, std::string(slotCategory));
}

// New or recently unlocked pieces mark a slot even when it is filled, as they offer a change.
// Pieces that can merely be bought, or already lie in the inventory, mark empty slots only.
bool HomeDecorManager::CheckShowSlotNotification(std::string_view slotCategory, bool slotOccupied) const {
  if (SlotHasNewApplicableFurniture(slotCategory)) return true;
  for (const int index : Data().recentlyUnlockedFurnitureIndexes) {
    const auto row = G::dbService->GetFurnitureDB(index);
    if (row && row->slotCategory == slotCategory) return true;
  }
  if (slotOccupied) return false;
  const auto has = [&](const std::vector<std::string>& list) {
    return std::ranges::find(list, slotCategory) != list.end();
  };
  return has(purchasableFurnitureSlotCategories) || has(inventoryReadyFurnitureSlotCategories);
}
