#include "app/signals/f.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/store/iap_transaction.h"
#include "data/config/game_config.h"
#include "data/db/event_rows.h"
#include "data/save/user_data.h"
#include "engine/core/not_built.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene_object.h"
#include "events/card_collection/collection_chest_type.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_window.h"
#include "offers/config/offer.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "services/ads/rewarded_ad_type.h"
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

void F::HideUI(bool hide) {
  NOT_BUILT();  // The collection, lottery, bingo and home windows are not told yet.
  G::hudPresentationFactory->OnHideUi(hide);
  if (G::sceneLoader->StageType == StageType::Lobby && G::lobbyUI) G::lobbyUI->OnHideUi(hide);
  if (G::sagaMapWindow && G::sagaMapWindow->mapScroller) {
    for (const auto& page : std::vector(G::sagaMapWindow->mapScroller->views)) {
      if (page) page->OnHideUi(hide);
    }
  }
}

void F::ShowCompensationPopup() { G::uiRoot->ShowCompensationPopup(); }

void F::EnergyUpdated() {
  if (G::lobbyUI) G::lobbyUI->UpdateEnergyDisplay();
}

void F::PiggyUpdated(bool gemsAdded) {
  NOT_BUILT();  // The lobby is not told yet.
  if (const auto result = G::levelFinishedWindowFactory->window) result->OnPiggyUpdated(gemsAdded);
}

void F::BoosterPurchased(Boost boost) {
  if (const auto adapter = G::uiRoot->PreLevelAdapterUI.IfOpen()) {
    if (adapter->preLevelWindow->Owner()->ActiveInHierarchy()) adapter->preLevelWindow->OnBoosterPurchased(boost);
    if (G::gameConfig->abTestConfig.preLevelUpgradeFlag) adapter->preLevelUpgradePopup->OnBoosterPurchased(boost);
  }
  NOT_BUILT();  // The event spa's and the endless level's pre-level popups are not told yet.
}

void F::ShopClosed(OpenShopReason openShopReason) {
  if (G::lobbyUI) G::lobbyUI->RefreshShopNotif();
  // A shop the player opened themselves may be followed by a popup, unless the lobby is busy with its own.
  const bool idleLobby = G::sceneLoader->StageType == StageType::Lobby && !G::lobbyQueue->queueActive;
  if (openShopReason != OpenShopReason::None || !idleLobby) return;
  G::popupAutoSurfaceManager->SetTriggerAutoSurface(AutoSurfaceSource::Shop);
  Detach(G::popupAutoSurfaceManager->StartAutoSurface(G::lobbyQueue->MasterToken()));
}

void F::OpenChestCardWindow(const ShopButtonData& data, std::function<void(ShopButtonData)> action) { NOT_BUILT(); }

void F::UpgradePurchaseFinalize(StationType station, StationTaskType task, int groupId,
                                std::function<void(bool)> purchaseSuccess, int location, bool isBulkUpgrade) {
  if (const auto window = G::uiRoot->UpgradeUi.IfOpen()) {
    window->TryFinalizePurchase(location, station, task, groupId, purchaseSuccess, isBulkUpgrade);
  }
  if (const auto adapter = G::uiRoot->PreLevelAdapterUI.IfOpen();
      adapter && G::gameConfig->abTestConfig.preLevelUpgradeFlag) {
    adapter->preLevelUpgradePopup->TryFinalizePurchase(location, station, task, groupId, purchaseSuccess);
  }
  NOT_BUILT();  // The endless level's pre-level popup is not told yet.
}

void F::UpgradeClose() {
  if (G::lobbyUI) G::lobbyUI->RefreshUpgradeNotif();
}

void F::OpenUpgrade(OpenedFrom openedFrom, int location) { Detach(G::uiRoot->OpenUpgradePopup(openedFrom, location)); }

Task<> F::OpenSpecialOffers(const std::vector<OfferViewData>& offerViewData) {
  NOT_BUILT();
  return {};
}

Task<> F::OpenTieredOffers(const TieredOfferViewData& offerViewData) {
  NOT_BUILT();
  return {};
}

Task<> F::OpenNewStarterOffer(const OfferViewData& offerViewData) {
  NOT_BUILT();
  return {};
}

void F::TieredSpecialOfferPurchased(int64_t offerId, int tierId) { NOT_BUILT(); }

void F::OnOccassionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers, std::shared_ptr<Offer> piggy,
                                 std::shared_ptr<Offer> chainedOffer) {
  NOT_BUILT();
}

void F::SpecialOfferUpdated() {
  NOT_BUILT();  // The shop and the special offer window are not told yet.
  if (G::lobbyUI) G::lobbyUI->OnSpecialOfferUpdated();
}

void F::ReshowSpecialOfferManagerAllPackPopup(bool flag) { NOT_BUILT(); }

void F::ReshowSpecialOfferManagerAllPackBlackFridayPopup(bool flag) { NOT_BUILT(); }

void F::OpenAdsOfferPopup(const AdsOfferViewData& viewData) { NOT_BUILT(); }

void F::SagaMapUpdated(int spaIdClaimed, int chestIdClaimed) {
  if (G::sagaMapWindow) G::sagaMapWindow->RefreshAllPins(spaIdClaimed, chestIdClaimed);
  if (G::lobbyUI) G::lobbyUI->SetUpNextSpaUnlockView();
}

void F::RefreshChestViews() {
  if (G::sagaMapWindow) G::sagaMapWindow->RefreshChestViews();
}

Task<> F::SagaMapClaimBoxAsync(const LevelInfoData& levelInfo) { return G::sagaMapWindow->OnClaimGiftBox(levelInfo); }

Task<> F::SagaMapClaimKey(const LevelInfoData& levelInfo) { return G::sagaMapWindow->OnClaimKey(levelInfo); }

Task<> F::SagaMapClaimSpa(const LevelInfoData& levelInfo, Ref<SagaMapSpaView> spaView) {
  return G::sagaMapWindow->OnClaimSpa(levelInfo, std::move(spaView));
}

Task<> F::SagaMapClaimLocation(const LevelInfoData& levelInfo) { return G::sagaMapWindow->OnClaimLocation(levelInfo); }

Task<> F::SagaMapFocusOnLevelAsync(const LevelInfoData& levelInfo) { return G::sagaMapWindow->FocusOnLevel(levelInfo); }

Task<> F::TLSSagaMapFocusOnLevelAsync(const LevelInfoData& levelInfo) {
  return G::tlsSagaMapWindow->FocusOnLevel(levelInfo, /*zoom=*/true);
}

Task<> F::SagaMapWindowLoaded() {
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
  map->SetLocalPosition({position.x, position.y, shouldMove ? kBehindDepth : kUsualDepth});
}

void F::OpenPreLevel(const PrelevelViewData& viewData, bool hasEnergy, bool isRetryLevel, Action onPlayCallback,
                     Action onCloseCallback) {
  Detach(G::uiRoot->TryOpenPreLevelPopup(viewData, hasEnergy, isRetryLevel, std::move(onPlayCallback),
                                         std::move(onCloseCallback)));
}

void F::OpenPreLevelPopupFlow(const LevelInfoData& levelInfoData, Boost boost) {
  Detach(G::sagaMapHandler->OpenPreLevelPopupFlow(levelInfoData, boost, /*forceOpen=*/false));
}

// The event spa is addressed as location 0, and its saved level counts from 1.
void F::OpenTLSPreLevel(Action onPlayCallback, Action onCloseCallback) {
  const int level = G::userData->timeLimitedSpaData.currentLevel - 1;
  const PrelevelViewData viewData{.LevelInfoData = {.Location = 0, .Level = level, .SubLevel = 0}};
  Detach(G::uiRoot->OpenTLSPreLevelPopup(viewData, std::move(onPlayCallback), std::move(onCloseCallback)));
}

void F::ReshowTLSPreLevel() { Detach(G::uiRoot->ReopenTLSPreLevelPopup()); }

void F::OpenEnergyInfo() { Detach(G::uiRoot->OpenEnergyInfoPopup()); }

void F::OpenOutOfHelper(Helper helper) { G::uiRoot->OpenOutOfHelperPopup(helper); }

void F::SpaPassUpdated() { NOT_BUILT(); }

void F::SpaPassRewardClaimed(int index, PassType type) { NOT_BUILT(); }

void F::EventBundlePurchased() { NOT_BUILT(); }

void F::OpenSpaPass() { NOT_BUILT(); }

void F::OpenSpaPassConfirmation(const SpaPassConfirmViewData& viewData) { NOT_BUILT(); }

void F::OpenSpaPassClaimRewards(const std::vector<PlayerCurrencyContainer>& rewards) { NOT_BUILT(); }

void F::UpdateSpecialEventBadge(int eventType) { NOT_BUILT(); }

void F::OpenLotteryWheel() { NOT_BUILT(); }

void F::LotteryWheelStateChanged(LotteryWheelState state) { NOT_BUILT(); }

void F::RewardedCompleted(RewardedAdType type) { NOT_BUILT(); }

void F::BingoCallSignal(int64_t chipsCalled) { NOT_BUILT(); }

void F::TeamJoined() {
  NOT_BUILT();  // The bingo service is not told yet.
  if (G::lobbyUI) G::lobbyUI->SetTeamBadge();
}

void F::TeamLeave() {
  NOT_BUILT();  // The bingo service is not told yet.
  if (G::lobbyUI) G::lobbyUI->SetTeamBadge();
}

void F::CollectionUpdated(UpdateType type, int target) {
  NOT_BUILT();  // The card collection handler is not told yet.
  if (G::lobbyUI) G::lobbyUI->OnCollectionUpdated(type, target);
}

void F::SetCollectionBadge(const CollectionBadgeData& data) { NOT_BUILT(); }

void F::SetCollections(const std::vector<CollectionBadgeData>& data) { NOT_BUILT(); }

void F::OpenCardsClaimPopupWindow(CollectionChestType type, const std::vector<CardDB>& cards) { NOT_BUILT(); }

void F::OpenCollectionClaim(const std::string& collectionKey, const std::vector<CurrencyDisplayData>& currencies) {
  NOT_BUILT();
}

void F::OpenInviteFriendsUI() { NOT_BUILT(); }

void F::ShowTimeLimitedSpaOutOfTimePopup(bool flag) { NOT_BUILT(); }

void F::ShowTimeLimitedSpaRetryPopup(bool flag) { NOT_BUILT(); }
