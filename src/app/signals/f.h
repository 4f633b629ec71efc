// The signal hub: one function for each game event, which calls its receivers at once and in a fixed order.
// It only forward-declares, so include the header of each type that you pass.
#pragma once

#include <any>

#include "engine/core/math.h"
#include "engine/core/task.h"

// An incomplete type is enough here, even for a by-value parameter such as the LevelInfoData of
// LevelEnded, because a function declaration needs no size. The code that calls or defines the
// function does need the full type.
class Assistant;
class Customer;
class CustomerCompanion;
class CustomerStation;
class IStatusEffect;
class ItemStation;
class LevelProgress;
class SagaMapSpaView;
class SceneObject;
class Station;
struct AdsOfferViewData;
struct CardDB;
struct CollectionBadgeData;
struct CommerceTarget;
struct CurrencyDisplayData;
struct CurrencyOperation;
struct IAPTransaction;
struct ItemData;
struct LevelInfoData;
struct LevelReward;
struct Offer;
struct OfferViewData;
struct PlayerCurrency;
struct PlayerCurrencyContainer;
struct PointerEvent;
struct PrelevelViewData;
struct PriceViewData;
struct ShopButtonData;
struct SpaPassConfirmViewData;
struct TieredOfferViewData;
// Each fixed underlying type must match the one in the enum's full definition, or a source that
// sees both will not compile. With the type fixed, the enum can be passed by value and
// zero-initialised here, though its enumerators cannot be named.
enum class AlertType : int32_t;
enum class Boost : int32_t;
enum class CollectionChestType : int32_t;
enum class Helper : int32_t;
enum class ItemModifyType : int32_t;
enum class ItemType : int32_t;
enum class LotteryWheelState : int32_t;
enum class NoInternetReason : int32_t;
enum class OpenedFrom : int32_t;
enum class OpenShopReason : int32_t;
enum class PassType : int32_t;
enum class PauseType : int32_t;
enum class RewardedAdType : int32_t;
enum class ShopSource : int32_t;
enum class ShopTab : int32_t;
enum class ShopType : int32_t;
enum class StationClickPurpose : int32_t;
enum class StationTaskType : int32_t;
enum class StationType : int32_t;
enum class TrackingShopOpenSource : int32_t;
enum class UpdateType : int32_t;

namespace F {

using Action = std::function<void()>;
// Defined in full, unlike the enums above, so a raiser or receiver of CurrencyChanged can name
// both directions with this header alone.
enum class OperationType { Deposit, Withdraw };

// --- Session, player data and interface control
void SetNewSession();
void PlayerDataLoaded(bool shouldUpdate, const std::string& loadedDataAppVersion);
void ResetAfterCloudSave();
// Nobody receives this: the empty inline body lets callers raise it without effect. A receiver
// that needs one of the types declared above requires a body in a source file, since those types
// are incomplete here.
inline void NetworkState(bool networkAvailable) {}
// A switch, not a counter. The name of the raiser is only there for whoever reads the call.
void BlockInput(bool block, bool showLoader = false, std::string_view memberName = {});
// memberName is a view and owns no text. A receiver that wants it after the call must copy it,
// because the caller's string may be gone by then.
void BlockInputPopup(bool block, std::string_view memberName = {});
void ShowAlert(AlertType type, const std::string& title, float duration);
void HideUI(bool hide);
// The defaults fill from the right, so a caller that passes onFinishCallback must also spell out
// both flags. The default callback is an empty std::function, and calling one of those throws
// std::bad_function_call, so test it before use.
void AnimateCurrencies(const std::vector<PlayerCurrency>& rewards, bool showBoosterParticle = false,
                       bool forceUseCurrenciesAmount = false, Action onFinishCallback = {});
void LobbyDequeue();
// Both url and customAction may be left out, so a receiver has to cope with an empty string and an
// empty callback.
void OpenNoInternet(NoInternetReason reason, const std::string& url = {}, Action customAction = {},
                    std::string_view memberName = {});
void ShowCompensationPopup();
void OpenGenericRewardWindow(const std::vector<PlayerCurrencyContainer>& rewards, bool isAdReward);

// --- Currencies, shop, purchases and upgrades
void CurrencyChanged(const CurrencyOperation& operation, const PlayerCurrency& afterOperation,
                     OperationType operationType);
void EnergyUpdated();
void PiggyUpdated(bool gemsAdded);
void BoosterPurchased(Boost boost);
// Whatever goes into parameter must be read back with std::any_cast as exactly the same type: an
// int stored there cannot be read as an int64_t. When it is left out the any holds no value, so
// check has_value() or use the pointer form of the cast. The default shopType is the enum's zero
// value, whichever enumerator that is.
void OpenShop(ShopTab shopTab, ShopSource shopSource, TrackingShopOpenSource shopOpenSource,
              OpenShopReason openShopReason, Action afterShop = {}, std::any parameter = {}, bool offersBefore = false,
              int target = 0, ShopType shopType = {}, bool hasRecomended = false);
void CloseShop();
void ShopClosed(OpenShopReason openShopReason);
// Unlike OpenShop, this has no defaults: each caller has to state the source, the reason and the
// callback. afterExchange receives its PlayerCurrency by value, so it may keep or change it
// freely.
void OpenExchange(int64_t count, std::function<void(PlayerCurrency)> afterExchange,
                  TrackingShopOpenSource shopOpenSource, OpenShopReason shopOpenReason, OpenedFrom openedFrom,
                  bool isRecommended, int openTarget);
void OpenPurchaseConfirmation(const CommerceTarget& commerceTarget, const PlayerCurrency& currency,
                              const PriceViewData& priceViewData, Action callback);
void OpenPurchaseSuccess(const std::vector<PlayerCurrency>& rewards, bool canShowNoAdsToken,
                         const std::vector<PlayerCurrency>& extraRewards);
void ItemPurchased(const CommerceTarget& commerceTarget, const std::vector<PlayerCurrency>& playerCurrencies);
void FreeDailyGemsClaimed();
void OpenChestCardWindow(const ShopButtonData& data, std::function<void(ShopButtonData)> action);
void InAppsInitialized(bool success, const std::string& failureReason);
void PurchaseExecutedSuccess(const std::string& productId, const IAPTransaction& transaction);
void PurchaseExecutedStoreFailure(const std::string& productId, const std::string& reason);
void PurchaseExecutedSaveValidationFailure(const std::string& productId);
void PurchaseExecutedConsumingError(const std::string& productId);
void PurchaseHandled(std::string productId, std::string reasonSource);
void UpgradePurchaseFinalize(StationType station, StationTaskType task, int groupId,
                             std::function<void(bool)> purchaseSuccess, int location, bool isBulkUpgrade);
void UpgradeClose();
void OpenUpgrade(OpenedFrom openedFrom, int location);

// --- Offers
Task<> OpenSpecialOffers(const std::vector<OfferViewData>& offerViewData);
// The view data comes by reference, and a coroutine frame stores only the reference, not the
// object. Await the task while the data is alive, or make sure that the data outlives it.
Task<> OpenTieredOffers(const TieredOfferViewData& offerViewData);
Task<> OpenNewStarterOffer(const OfferViewData& offerViewData);
void TieredSpecialOfferPurchased(int64_t offerId, int tierId);
// Four services receive this in turn, and the purchase counts are pruned before the others read
// them. The two single offers are passed as shared pointers by value, so they stay alive for the
// whole call.
void OnOccassionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers, std::shared_ptr<Offer> piggy,
                              std::shared_ptr<Offer> chainedOffer);
void SpecialOfferUpdated();
// This and the Black Friday variant below end in the same popup call and differ only in its first
// argument, so a change to one usually concerns both.
void ReshowSpecialOfferManagerAllPackPopup(bool flag);
void ReshowSpecialOfferManagerAllPackBlackFridayPopup(bool flag);
void OpenAdsOfferPopup(const AdsOfferViewData& viewData);

// --- Level start, pause and clock
void LevelStarted(const LevelInfoData& levelInfo);
void LevelEndlessStarted();
void LocationLoaded();
void GameReady();
// A task, because the start waits for a possible tutorial before the level timer runs. Code that
// needs a running level must wait for the task to complete, not just for the call to return.
Task<> GameStarted();
// Tells views, stations, assistants and companions to freeze or resume, but does not itself go to
// the game time manager. PauseGame is the request that does, together with the kind of pause.
void GamePaused(bool isGamePaused);
void PauseGame(bool state, PauseType type);
void PauseMenuOpened(bool opened);
void DialogToggled(bool state);
// Reaches only the HUD's level timer, which gets both the game time and the freeze time on each
// call.
void UpdateTime(float gameTime, float freezeTime);
void TimeAdded(float timeAdded);
void FreezeTimeAdded(float freezeTimeAdded, float maxTime);
// Goes to the customers and their presentation, not to the HUD timer, and carries both times so
// that receivers can work out the shift. From 40 to 60, for example, the difference is 20.
void TimeReset(float oldTime, float newTime);
void TimeRanOut();
// These three have empty bodies, so raising them changes nothing. The calls still compile, and
// their arguments are still evaluated.
inline void StarsChanged(int stars) {}
inline void TutorialStarted(const std::string& signal) {}
inline void TutorialFinished(const std::string& signal) {}

// --- Level end and continue
void LevelCompleted();
// The exit without a result: it clears the level and tracks the abandonment, but opens no result
// window and does not call G::Save itself.
void LevelAbandoned();
// Takes its data by value on purpose: the body suspends while the characters act out the result
// and uses the arguments afterwards. References could dangle by then, if the caller has not
// awaited the task.
Task<> LevelEnded(LevelInfoData levelInfo, bool levelPassed, int starsToShow, std::vector<LevelReward> rewards,
                  std::vector<LevelReward> otherRewards, std::shared_ptr<LevelProgress> progress, int64_t spaPoints,
                  int64_t spaRushPoints);
// The counterpart of LevelEnded for the time-limited spa. It identifies the level by a plain
// number and carries no spa points. Its arguments are by value for the same reason, as a win
// suspends before they are used.
Task<> TLSLevelEnded(int level, bool levelPassed, int starsToShow, std::vector<LevelReward> rewards,
                     std::vector<LevelReward> otherRewards, std::shared_ptr<LevelProgress> progress);
void DebugEndGame(bool victory, bool withMoney);
void DebugPerfectEndGame();
void NearMissResolved(bool purchased, bool usedRV);
// Works both ways: true hides the near-miss window and false shows it again. If the window is not
// loaded, neither does anything.
void HideNearMiss(bool hide);
void AddAdditionalCustomers(int additionalCustomers);
void AddBackMissingCustomers(int defaultCustomerCount);
void ContinuePlay();
// Restores patience in full and also informs the level progress, resetting the shown count of lost
// requests where that is the level's first constraint.
void FillUpCustomerPatience();
// Fills by the given percentage and leaves the level progress and the constraint display alone. Do
// not give both parameters defaults: a call without arguments would then be ambiguous with the
// overload above.
void FillUpCustomerPatience(float percentage, bool showParticle);
void ShowCustomerPatienceFilledParticle();

// --- Level tallies and customers
void MoneyChanged(int value);
void TipsChanged(int value);
void ComboBonusEarnedChanged(int value);
void VipRichBonusEarnedChanged(int value);
void WinningStreakEarnedChanged(int value);
void HappinessChanged(int value);
void ServedCustomerCountChanged(int customerCount);
void LikeReceivedCountChanged(int likes, Ref<Customer> customer);
void UpdateCustomerCount();
void LastCustomerDespawned();
void CustomerSpawned(Ref<Customer> customer);
void CustomerDespawned(Ref<Customer> customer);
void CustomerCompanionDespawned(Ref<CustomerCompanion> companion);
void ReparentCustomer(int customerId, Ref<SceneObject> parent);
void CustomerCheckedOut(Ref<CustomerStation> station, int cashEarned, int tipEarned, bool incomeBoosted,
                        bool happinessEarned, bool lastCustomer);
void ComboIncome(Ref<Station> station, int comboAmount, int income, int sagaMapId);
void CustomerPaidMoney(Ref<Customer> customer, int cashEarned, int winStreakCashEarned, bool cashBooster, int sagaMapId,
                       bool affectedByRichVip);
void CustomerMovedFromRegisterQueue(Ref<Customer> customer);
void CustomerRequestLost(Ref<Customer> customer);
void CustomerMovingToExit(Ref<Customer> customer, float patience);
void CustomerThinkingStateChanged(Ref<Customer> customer, bool thinking);
void CustomerPatienceStateChanged(Ref<Customer> customer, bool show);
void CustomerPatienceBoostStateChanged(int customerId, bool active);
void CustomerWaitingStateChanged(Ref<Customer> customer, bool show, const std::string& iconKey);
void CustomerPatienceChanged(Ref<Customer> customer, int oldHearts, int newHearts, float maxPatience, float value);
void AvailableRequestedStationsUpdated(Ref<Customer> customer, StationType station);
void CustomerStationAssignmentChanged(Ref<Customer> customer, Ref<Station> station, bool assigned);
void CustomerStatusEffectChanged(Ref<Customer> customer, Ref<IStatusEffect> statusEffect, bool active);

// --- Stations, items and assistants
void StationClicked(Ref<Station> station, const PointerEvent* eventData, StationClickPurpose clickPurpose);
void StationRegistered(Ref<Station> station);
// Has no receiver, so registering an assistant triggers nothing through this hub. PlayerSpawned
// below is an ordinary function with its body elsewhere.
inline void AssistantRegistered(Ref<Assistant> assistant) {}
void PlayerSpawned(Ref<Assistant> player);
void InventoryItemModified(const ItemData& itemData, ItemModifyType type);
void StationRequestedItem(Ref<Station> station, ItemType item, const std::string& sprite);
void ItemRequestFailed(ItemType type);
void ItemRequestFailedAnimation(ItemType requiredItem, bool multipleItems, int itemOrder,
                                StationClickPurpose clickPurpose);
void InteractionStationFailedAnimation(StationType stationType, bool multipleItems, int itemOrder,
                                       StationClickPurpose clickPurpose);
void ActivationStationReminderAnimation(StationType stationType);
void ActivationStationToggleIconOff(StationType stationType, bool showOff);
void ShowCustomerStatusPerfumeSmellyWarning(bool flag);
void AssistantActionStarted(Ref<Assistant> assistant, Ref<Station> station);
void AssistantActionCompleted(Ref<Assistant> assistant);
// Both target-point signals are empty: code that depends on a target being set or reset cannot
// rely on them to pass it on.
inline void AssistantTargetPointReset() {}
inline void AssistantTargetPointSet(Vec3 targetPosition) {}
void UIQueueCleared(bool forceStop);
void StationStatusEffectChanged(Ref<Station> sourceStation, StationType affectedStationType,
                                Ref<IStatusEffect> statusEffect, bool active);
inline void StationRegisterAssistantArrived(Ref<CustomerStation> station) {}
void StationProgressOver(Ref<CustomerStation> station);
void StationItemReady(Ref<ItemStation> itemStation);
void StationItemDelivered(Ref<Customer> customer, ItemType item);
void StationItemCollected(Ref<ItemStation> station);
void StationIconSetSignal(Ref<Station> station, bool enable, const std::string& icon, Vec3 offsetPos);
// Overloads are picked by the static type of the argument, not by the object at run time, so a
// customer station reached through a Station reference takes the second one. Both take plain
// references, so a caller holding a Ref must check it for null before dereferencing.
void StationAssistStarted(CustomerStation& station, float duration);
void StationAssistStarted(Station& station, float duration);
void StationAssistUpdateDuration(Ref<CustomerStation> station, float duration);
void StationAssistingOver(Ref<Station> station);
void StationAssistanceEnded(Ref<CustomerStation> station);
void SetStationUiVisibility(bool visibility, StationType stationType);

// --- The saga map and the windows that lead into a level
void SagaMapUpdated(int spaIdClaimed, int chestIdClaimed);
void RefreshChestViews();
inline void SagaMapLevelBoxClaimed(int location, int level) {}
// This and the saga map tasks below borrow levelInfo by reference. If a caller detaches one of
// them instead of awaiting it, the LevelInfoData has to live until the task is done, so a
// temporary is only suitable when the call is awaited in the same expression.
Task<> SagaMapClaimBoxAsync(const LevelInfoData& levelInfo);
Task<> SagaMapClaimKey(const LevelInfoData& levelInfo);
Task<> SagaMapClaimSpa(const LevelInfoData& levelInfo, Ref<SagaMapSpaView> spaView);
Task<> SagaMapClaimLocation(const LevelInfoData& levelInfo);
Task<> SagaMapFocusOnLevelAsync(const LevelInfoData& levelInfo);
Task<> TLSSagaMapFocusOnLevelAsync(const LevelInfoData& levelInfo);
Task<> SagaMapWindowLoaded();
void MoveSagaMapToSaferLocation(bool shouldMove);
// Neither callback has a default, so a caller with nothing to run must pass an empty Action
// explicitly.
void OpenPreLevel(const PrelevelViewData& viewData, bool hasEnergy, bool isRetryLevel, Action onPlayCallback,
                  Action onCloseCallback);
void OpenPreLevelPopupFlow(const LevelInfoData& levelInfoData, Boost boost);
void OpenTLSPreLevel(Action onPlayCallback, Action onCloseCallback);
void ReshowTLSPreLevel();
void OpenEnergyInfo();
void OpenOutOfHelper(Helper helper);

// --- Live events, collections and social features
void SpaPassUpdated();
void SpaPassRewardClaimed(int index, PassType type);
void EventBundlePurchased();
void OpenSpaPass();
void OpenSpaPassConfirmation(const SpaPassConfirmViewData& viewData);
void OpenSpaPassClaimRewards(const std::vector<PlayerCurrencyContainer>& rewards);
// The event type travels as a plain int, so the compiler will not catch an unrelated number passed
// here.
void UpdateSpecialEventBadge(int eventType);
void SpecialEventsRefreshed();
void OpenLotteryWheel();
void LotteryWheelStateChanged(LotteryWheelState state);
void RewardedCompleted(RewardedAdType type);
void BingoCallSignal(int64_t chipsCalled);
void TeamJoined();
void TeamLeave();
void CollectionUpdated(UpdateType type, int target);
void SetCollectionBadge(const CollectionBadgeData& data);
// The list is borrowed for the call only: a receiver that shows the badges later needs its own
// copy.
void SetCollections(const std::vector<CollectionBadgeData>& data);
void OpenCardsClaimPopupWindow(CollectionChestType type, const std::vector<CardDB>& cards);
void OpenCollectionClaim(const std::string& collectionKey, const std::vector<CurrencyDisplayData>& currencies);
void OpenInviteFriendsUI();
void UpdateInviteFriendsUI();
void ShowTimeLimitedSpaOutOfTimePopup(bool flag);
void ShowTimeLimitedSpaRetryPopup(bool flag);

}  // namespace F
