#include "app/signals/f.h"

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/store/iap_transaction.h"
#include "data/db/event_rows.h"
#include "engine/core/not_built.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene_object.h"
#include "events/card_collection/collection_chest_type.h"
#include "meta/saga/level_info_data.h"
#include "offers/config/offer.h"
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
#include "ui/prelevel/boost.h"

void F::HideUI(bool hide) { NOT_BUILT(); }

void F::ShowCompensationPopup() { G::uiRoot->ShowCompensationPopup(); }

void F::OpenGenericRewardWindow(const std::vector<PlayerCurrencyContainer>& rewards, bool isAdReward) { NOT_BUILT(); }

void F::EnergyUpdated() { NOT_BUILT(); }

void F::PiggyUpdated(bool gemsAdded) { NOT_BUILT(); }

void F::BoosterPurchased(Boost boost) { NOT_BUILT(); }

void F::OpenShop(ShopTab shopTab, ShopSource shopSource, TrackingShopOpenSource shopOpenSource,
                 OpenShopReason openShopReason, Action afterShop, std::any parameter, bool offersBefore, int target,
                 ShopType shopType, bool hasRecomended) {
  NOT_BUILT();
}

void F::CloseShop() { NOT_BUILT(); }

void F::ShopClosed(OpenShopReason openShopReason) { NOT_BUILT(); }

void F::OpenExchange(int64_t count, std::function<void(PlayerCurrency)> afterExchange,
                     TrackingShopOpenSource shopOpenSource, OpenShopReason shopOpenReason, OpenedFrom openedFrom,
                     bool isRecommended, int openTarget) {
  NOT_BUILT();
}

void F::OpenPurchaseConfirmation(const CommerceTarget& commerceTarget, const PlayerCurrency& currency,
                                 const PriceViewData& priceViewData, Action callback) {
  NOT_BUILT();
}

void F::OpenPurchaseSuccess(const std::vector<PlayerCurrency>& rewards, bool canShowNoAdsToken,
                            const std::vector<PlayerCurrency>& extraRewards) {
  NOT_BUILT();
}

void F::ItemPurchased(const CommerceTarget& commerceTarget, const std::vector<PlayerCurrency>& playerCurrencies) {
  NOT_BUILT();
}

void F::FreeDailyGemsClaimed() { NOT_BUILT(); }

void F::OpenChestCardWindow(const ShopButtonData& data, std::function<void(ShopButtonData)> action) { NOT_BUILT(); }

void F::InAppsInitialized(bool success, const std::string& failureReason) { NOT_BUILT(); }

void F::PurchaseExecutedSuccess(const std::string& productId, const IAPTransaction& transaction) { NOT_BUILT(); }

void F::PurchaseExecutedStoreFailure(const std::string& productId, const std::string& reason) { NOT_BUILT(); }

void F::PurchaseExecutedSaveValidationFailure(const std::string& productId) { NOT_BUILT(); }

void F::PurchaseExecutedConsumingError(const std::string& productId) { NOT_BUILT(); }

void F::PurchaseHandled(std::string productId, std::string reasonSource) { NOT_BUILT(); }

void F::UpgradePurchaseFinalize(StationType station, StationTaskType task, int groupId,
                                std::function<void(bool)> purchaseSuccess, int location, bool isBulkUpgrade) {
  NOT_BUILT();
}

void F::UpgradeClose() { NOT_BUILT(); }

void F::OpenUpgrade(OpenedFrom openedFrom, int location) { NOT_BUILT(); }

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

void F::SpecialOfferUpdated() { NOT_BUILT(); }

void F::ReshowSpecialOfferManagerAllPackPopup(bool flag) { NOT_BUILT(); }

void F::ReshowSpecialOfferManagerAllPackBlackFridayPopup(bool flag) { NOT_BUILT(); }

void F::OpenAdsOfferPopup(const AdsOfferViewData& viewData) { NOT_BUILT(); }

void F::LevelStarted(const LevelInfoData& levelInfo) { NOT_BUILT(); }

void F::LevelEndlessStarted() { NOT_BUILT(); }

void F::LocationLoaded() { NOT_BUILT(); }

void F::GameReady() { NOT_BUILT(); }

Task<> F::GameStarted() {
  NOT_BUILT();
  return {};
}

void F::GamePaused(bool isGamePaused) { NOT_BUILT(); }

void F::PauseGame(bool state, PauseType type) { NOT_BUILT(); }

void F::PauseMenuOpened(bool opened) { NOT_BUILT(); }

void F::DialogToggled(bool state) { NOT_BUILT(); }

void F::UpdateTime(float gameTime, float freezeTime) { NOT_BUILT(); }

void F::TimeAdded(float timeAdded) { NOT_BUILT(); }

void F::FreezeTimeAdded(float freezeTimeAdded, float maxTime) { NOT_BUILT(); }

void F::TimeReset(float oldTime, float newTime) { NOT_BUILT(); }

void F::TimeRanOut() { NOT_BUILT(); }

void F::LevelCompleted() { NOT_BUILT(); }

void F::LevelAbandoned() { NOT_BUILT(); }

Task<> F::LevelEnded(LevelInfoData levelInfo, bool levelPassed, int starsToShow, std::vector<LevelReward> rewards,
                     std::vector<LevelReward> otherRewards, std::shared_ptr<LevelProgress> progress, int64_t spaPoints,
                     int64_t spaRushPoints) {
  NOT_BUILT();
  return {};
}

Task<> F::TLSLevelEnded(int level, bool levelPassed, int starsToShow, std::vector<LevelReward> rewards,
                        std::vector<LevelReward> otherRewards, std::shared_ptr<LevelProgress> progress) {
  NOT_BUILT();
  return {};
}

void F::DebugEndGame(bool victory, bool withMoney) { NOT_BUILT(); }

void F::DebugPerfectEndGame() { NOT_BUILT(); }

void F::NearMissResolved(bool purchased, bool usedRV) { NOT_BUILT(); }

void F::HideNearMiss(bool hide) { NOT_BUILT(); }

void F::AddAdditionalCustomers(int additionalCustomers) { NOT_BUILT(); }

void F::AddBackMissingCustomers(int defaultCustomerCount) { NOT_BUILT(); }

void F::ContinuePlay() { NOT_BUILT(); }

void F::FillUpCustomerPatience() { NOT_BUILT(); }

void F::FillUpCustomerPatience(float percentage, bool showParticle) { NOT_BUILT(); }

void F::ShowCustomerPatienceFilledParticle() { NOT_BUILT(); }

void F::MoneyChanged(int value) { NOT_BUILT(); }

void F::TipsChanged(int value) { NOT_BUILT(); }

void F::ComboBonusEarnedChanged(int value) { NOT_BUILT(); }

void F::VipRichBonusEarnedChanged(int value) { NOT_BUILT(); }

void F::WinningStreakEarnedChanged(int value) { NOT_BUILT(); }

void F::HappinessChanged(int value) { NOT_BUILT(); }

void F::ServedCustomerCountChanged(int customerCount) { NOT_BUILT(); }

void F::LikeReceivedCountChanged(int likes, Ref<Customer> customer) { NOT_BUILT(); }

void F::UpdateCustomerCount() { NOT_BUILT(); }

void F::LastCustomerDespawned() { NOT_BUILT(); }

void F::CustomerSpawned(Ref<Customer> customer) { NOT_BUILT(); }

void F::CustomerDespawned(Ref<Customer> customer) { NOT_BUILT(); }

void F::CustomerCompanionDespawned(Ref<CustomerCompanion> companion) { NOT_BUILT(); }

void F::ReparentCustomer(int customerId, Ref<SceneObject> parent) { NOT_BUILT(); }

void F::CustomerCheckedOut(Ref<CustomerStation> station, int cashEarned, int tipEarned, bool incomeBoosted,
                           bool happinessEarned, bool lastCustomer) {
  NOT_BUILT();
}

void F::ComboIncome(Ref<Station> station, int comboAmount, int income, int sagaMapId) { NOT_BUILT(); }

void F::CustomerPaidMoney(Ref<Customer> customer, int cashEarned, int winStreakCashEarned, bool cashBooster,
                          int sagaMapId, bool affectedByRichVip) {
  NOT_BUILT();
}

void F::CustomerMovedFromRegisterQueue(Ref<Customer> customer) { NOT_BUILT(); }

void F::CustomerRequestLost(Ref<Customer> customer) { NOT_BUILT(); }

void F::CustomerMovingToExit(Ref<Customer> customer, float patience) { NOT_BUILT(); }

void F::CustomerThinkingStateChanged(Ref<Customer> customer, bool thinking) { NOT_BUILT(); }

void F::CustomerPatienceStateChanged(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void F::CustomerPatienceBoostStateChanged(int customerId, bool active) { NOT_BUILT(); }

void F::CustomerWaitingStateChanged(Ref<Customer> customer, bool show, const std::string& iconKey) { NOT_BUILT(); }

void F::CustomerPatienceChanged(Ref<Customer> customer, int oldHearts, int newHearts, float maxPatience, float value) {
  NOT_BUILT();
}

void F::AvailableRequestedStationsUpdated(Ref<Customer> customer, StationType station) { NOT_BUILT(); }

void F::CustomerStationAssignmentChanged(Ref<Customer> customer, Ref<Station> station, bool assigned) { NOT_BUILT(); }

void F::CustomerStatusEffectChanged(Ref<Customer> customer, Ref<IStatusEffect> statusEffect, bool active) {
  NOT_BUILT();
}

void F::StationClicked(Ref<Station> station, const PointerEvent* eventData, StationClickPurpose clickPurpose) {
  NOT_BUILT();
}

void F::StationRegistered(Ref<Station> station) { NOT_BUILT(); }

void F::PlayerSpawned(Ref<Assistant> player) { NOT_BUILT(); }

void F::InventoryItemModified(const ItemData& itemData, ItemModifyType type) { NOT_BUILT(); }

void F::StationRequestedItem(Ref<Station> station, ItemType item, const std::string& sprite) { NOT_BUILT(); }

void F::ItemRequestFailed(ItemType type) { NOT_BUILT(); }

void F::ItemRequestFailedAnimation(ItemType requiredItem, bool multipleItems, int itemOrder,
                                   StationClickPurpose clickPurpose) {
  NOT_BUILT();
}

void F::InteractionStationFailedAnimation(StationType stationType, bool multipleItems, int itemOrder,
                                          StationClickPurpose clickPurpose) {
  NOT_BUILT();
}

void F::ActivationStationReminderAnimation(StationType stationType) { NOT_BUILT(); }

void F::ActivationStationToggleIconOff(StationType stationType, bool showOff) { NOT_BUILT(); }

void F::ShowCustomerStatusPerfumeSmellyWarning(bool flag) { NOT_BUILT(); }

void F::AssistantActionStarted(Ref<Assistant> assistant, Ref<Station> station) { NOT_BUILT(); }

void F::AssistantActionCompleted(Ref<Assistant> assistant) { NOT_BUILT(); }

void F::UIQueueCleared(bool forceStop) { NOT_BUILT(); }

void F::StationStatusEffectChanged(Ref<Station> sourceStation, StationType affectedStationType,
                                   Ref<IStatusEffect> statusEffect, bool active) {
  NOT_BUILT();
}

void F::StationProgressOver(Ref<CustomerStation> station) { NOT_BUILT(); }

void F::StationItemReady(Ref<ItemStation> itemStation) { NOT_BUILT(); }

void F::StationItemDelivered(Ref<Customer> customer, ItemType item) { NOT_BUILT(); }

void F::StationItemCollected(Ref<ItemStation> station) { NOT_BUILT(); }

void F::StationIconSetSignal(Ref<Station> station, bool enable, const std::string& icon, Vec3 offsetPos) {
  NOT_BUILT();
}

void F::StationAssistStarted(CustomerStation& station, float duration) { NOT_BUILT(); }

void F::StationAssistStarted(Station& station, float duration) { NOT_BUILT(); }

void F::StationAssistUpdateDuration(Ref<CustomerStation> station, float duration) { NOT_BUILT(); }

void F::StationAssistingOver(Ref<Station> station) { NOT_BUILT(); }

void F::StationAssistanceEnded(Ref<CustomerStation> station) { NOT_BUILT(); }

void F::SetStationUiVisibility(bool visibility, StationType stationType) { NOT_BUILT(); }

void F::SagaMapUpdated(int spaIdClaimed, int chestIdClaimed) { NOT_BUILT(); }

void F::RefreshChestViews() { NOT_BUILT(); }

Task<> F::SagaMapClaimBoxAsync(const LevelInfoData& levelInfo) {
  NOT_BUILT();
  return {};
}

Task<> F::SagaMapClaimKey(const LevelInfoData& levelInfo) {
  NOT_BUILT();
  return {};
}

Task<> F::SagaMapClaimSpa(const LevelInfoData& levelInfo, Ref<SagaMapSpaView> spaView) {
  NOT_BUILT();
  return {};
}

Task<> F::SagaMapClaimLocation(const LevelInfoData& levelInfo) {
  NOT_BUILT();
  return {};
}

Task<> F::SagaMapFocusOnLevelAsync(const LevelInfoData& levelInfo) {
  NOT_BUILT();
  return {};
}

Task<> F::TLSSagaMapFocusOnLevelAsync(const LevelInfoData& levelInfo) {
  NOT_BUILT();
  return {};
}

Task<> F::SagaMapWindowLoaded() {
  NOT_BUILT();
  return {};
}

void F::MoveSagaMapToSaferLocation(bool shouldMove) { NOT_BUILT(); }

void F::OpenPreLevel(const PrelevelViewData& viewData, bool hasEnergy, bool isRetryLevel, Action onPlayCallback,
                     Action onCloseCallback) {
  NOT_BUILT();
}

void F::OpenPreLevelPopupFlow(const LevelInfoData& levelInfoData, Boost boost) { NOT_BUILT(); }

void F::OpenTLSPreLevel(Action onPlayCallback, Action onCloseCallback) { NOT_BUILT(); }

void F::ReshowTLSPreLevel() { NOT_BUILT(); }

void F::OpenEnergyInfo() { NOT_BUILT(); }

void F::OpenOutOfHelper(Helper helper) { NOT_BUILT(); }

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

void F::TeamJoined() { NOT_BUILT(); }

void F::TeamLeave() { NOT_BUILT(); }

void F::CollectionUpdated(UpdateType type, int target) { NOT_BUILT(); }

void F::SetCollectionBadge(const CollectionBadgeData& data) { NOT_BUILT(); }

void F::SetCollections(const std::vector<CollectionBadgeData>& data) { NOT_BUILT(); }

void F::OpenCardsClaimPopupWindow(CollectionChestType type, const std::vector<CardDB>& cards) { NOT_BUILT(); }

void F::OpenCollectionClaim(const std::string& collectionKey, const std::vector<CurrencyDisplayData>& currencies) {
  NOT_BUILT();
}

void F::OpenInviteFriendsUI() { NOT_BUILT(); }

void F::ShowTimeLimitedSpaOutOfTimePopup(bool flag) { NOT_BUILT(); }

void F::ShowTimeLimitedSpaRetryPopup(bool flag) { NOT_BUILT(); }
