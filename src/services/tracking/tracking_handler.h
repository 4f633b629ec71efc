// The game's analytics: every moment the game reports passes through one of these Track operations, which fill the
// event's typed payload from the live game state and hand it to the publisher's, the attribution and the event kits.
// It also keeps the saved analytics state of the install: play time, sessions and the events sent only once.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "engine/core/task.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "meta/saga/level_info_data.h"
#include "platform/sdk/additional_data.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/event_analytics.h"
#include "platform/sdk/publisher_analytics.h"
#include "services/tracking/adjust_tracking_type.h"
#include "services/tracking/tracking_data.h"
#include "services/tracking/tracking_types.h"
#include "simulation/level/win_condition.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/popups/no_internet_reason.h"
#include "ui/prelevel/boost.h"

class Main;
class GameSupport;

// This header names these types only behind references, so a declaration is enough. A source file
// that reads their members has to include the full definitions.
struct CustomerGeneralInfo;
struct VIPGeneralInfo;
struct HomeDecorFurnitureDB;
struct IAPDataItem;
struct SerializablePlayerCurrency;
// Naming the underlying type lets these enums be passed by value without their headers. The full
// definitions must use the same type, or the declarations conflict.
enum class OccasionType : int32_t;
enum class OpenedFrom : int32_t;
enum class RewardedAdType : int32_t;
enum class ScheduledOfferType : int32_t;
enum class ShopType : int32_t;
enum class StationType : int32_t;
enum class TrackingShopOpenSource : int32_t;

// The level events follow one path: test the gate, work out the mission parameters, fill an
// AdditionalData block by block, then call the kit. The Fill methods are const and write into a
// payload that the caller owns, so an event chooses its blocks by the calls it makes. First-time
// steps leave their marks in trackingData instead, which has to be set before they run, and before
// a level start, a session begin or a session end is reported.
class TrackingHandler {
 public:
  using Product = PublisherAnalytics::Product;
  using TextPayload = EventAnalytics::Parameters;

  // The four values that name a level to the analytics.
  struct MissionParameters {
    std::string missionType;
    std::string missionName;
    std::string missionId;
    // TrackLevelFail takes one off this value and never reports less than 1, while the other level
    // events send it unchanged. A value of 3 goes out as attempt 2 on a fail, and both 0 and 1 go
    // out as 1.
    int32_t missionAttempt = 0;
  };
  // The mission id and attempt of a live event, which its live-ops block also works out.
  struct LiveOpsMission {
    // Both fields start at 1, so a mission that nobody fills in reads as the first attempt at the
    // first mission, not as zeros.
    int32_t missionId = 1;
    int32_t missionAttempt = 1;
  };

  // ---- The frame: start-up, play time, channels and stores.

  void Init(Ref<Main> inMain);
  void InitTracking();
  void Update(float dtSec);
  // The extra value depends on the event: a completed level passes its mission id, and the
  // retention days pass an empty string.
  void TrackAdjustEvent(AdjustTrackingType adjustTrackingType, const std::string& extraParamValue);
  // The level milestones and preset events come through here, and their callers keep no record of
  // what was sent. Sending them once therefore rests on this method, not on the caller.
  void TrackUniqueAdjustEvent(AdjustTrackingType adjustTrackingType);
  void TrackFirebaseEvent_(const std::string& eventName, const TextPayload& payload);
  void TrackAdjustCustomEvent(const std::string& eventName, const TextPayload& payload);
  void OnReceivedAttributionData(const std::string& name, const std::string& network, const std::string& campaign,
                                 const std::string& label, const std::string& adId);
  void OnReceivedSupportNotification() {}
  // The body is empty, so an error handed in here is dropped and must be logged elsewhere if it
  // matters.
  void OnError(const std::string& header, const std::string& stackTrace) {}
  Task<AttributionSdk::Attribution> GetAttribution();
  void TrackIAP(const IAPDataItem& iapData);
  // Tells the publisher's kit that a session began: at each start, and on a return after a long pause.
  void ReportSession() const;

  // ---- Payload blocks. Each reads the game as it is now and adds one key; without a loaded level they give zeros.

  // The level played last; before any level is loaded, the saga's last opened one.
  static LevelInfoData LastLevel();
  // The level events take isTLS from the storage's flag for the last played level, so that flag
  // has to describe the level being reported when the event is made.
  MissionParameters GetLevelMissionParameters(bool isTLS) const;
  void FillPayloadGlobal(AdditionalData& d) const;
  // The three flags are neighbouring bools, so a swapped pair still compiles. The level events
  // pass false for isTutorial, and of them only TrackLevelFailCanRevive passes true for
  // isSoftFail.
  void FillPayloadMissionData(AdditionalData& d, bool isTutorial, bool isSoftFail, bool isRevive) const;
  void FillPayloadMissionInfoOnly(AdditionalData& d) const;
  void FillPayloadMiniGame(AdditionalData& d, int spotIndex, int decorOptionIndex) const;
  void FillPayloadVirtualCurrencyBalance(AdditionalData& d) const;
  // Goes with the level's start and its end, but not with the power-ups reported at the start,
  // which carry the balance of the boosters alone.
  void FillPayloadBoostersData(AdditionalData& d) const;
  void FillPayloadBoostersBalance(AdditionalData& d) const;
  void FillPayloadItemsBalance(AdditionalData& d) const;
  // Among the level events this block belongs to the end of a level. The start sends only the
  // balance of the items.
  void FillPayloadItemsData(AdditionalData& d) const;
  void FillPayloadMonetizationData(AdditionalData& d, const std::string& trigger) const;
  // Does two jobs: it adds the block and returns the mission that the block was worked out with.
  // The level events want the block alone and ignore the result.
  LiveOpsMission FillPayloadLiveOps(AdditionalData& d, const std::string& liveOpsName, bool isPreset) const;
  void FillPayloadSpaData(AdditionalData& d) const;
  // Of the level events only the start and the completion carry this block. LevelOutcomePayload
  // leaves it out unless withPerformance is set.
  void FillPayloadPerformanceCheck(AdditionalData& d) const;
  void FillPayloadVipData(AdditionalData& d) const;
  void FillPayloadCustomerData(AdditionalData& d) const;
  void FillPayloadGameplayData(AdditionalData& d) const;
  void FillPayloadMovesData(AdditionalData& d) const;
  // Has to add to the product and not clear it. TrackLevelComplete calls two of these overloads on
  // one product in turn, first with the list of rewards and then with the sub-level reward, and
  // sends the sum of both.
  void ParseCurrenciesToProductEconomyObjects(Product& product, const PlayerCurrency& currency) const;
  void ParseCurrenciesToProductEconomyObjects(Product& product, const std::vector<PlayerCurrency>& currencies) const;
  void ParseCurrenciesToProductEconomyObjects(Product& product,
                                              const std::vector<PlayerCurrencyContainer>& containers) const;
  void ParseCurrenciesToProductEconomyObjects(Product& product,
                                              const std::vector<SerializablePlayerCurrency>& currencies) const;
  AdditionalData GetPayloadLevel(LevelInfoData level) const;
  void FillAdditionalPayloadLevel(AdditionalData& d, LevelInfoData level) const;
  void FillCommonAdditionalData(AdditionalData& d) const;
  // The level events carry no further mission data.
  void FillAdditionalPayloadMissionData() const {}
  // The sets of blocks that several families share.
  AdditionalData StandardEconomyPayload(bool withGameplay) const;
  AdditionalData PlacementPayload(const std::string& trigger, const std::string& placement) const;

  // ---- Level missions, the start of the game and first-time steps.

  void TrackLevelStart(bool ignoreGameReady);
  // Reports a loss that may still be undone, as a step of the running mission together with the
  // earnings so far. The final loss goes through TrackLevelFail.
  void TrackLevelFailCanRevive();
  void TrackLevelFail();
  // Reports in a fixed order: the completed mission, the economy event with the rewards, then the
  // attribution events. Leave the sub-level reward out of rewards, since the method looks it up
  // from levelInfo and adds it itself; passing it as well would count it twice.
  void TrackLevelComplete(LevelInfoData levelInfo, const std::vector<PlayerCurrency>& rewards);
  void TrackLevelAbandoned();
  // TrackLevelStart calls this last, once its payloads are built and sent, so that the uses of
  // power-ups are counted afresh for each reported level.
  void ResetInLevelBoosterUsedCount();
  void TrackSessionBegin(bool fromNotif);
  void TrackGameStart();
  // Works without the tracking switch and before trackingData exists. In that early case the kit
  // still gets the cohort, but sentABTest is not marked.
  void TrackABCohort(const std::string& experimentName, const std::string& experimentCohort);
  void TrackSessionEnd();
  // The game reports nothing more when it becomes ready, nor from the older tutorial runner.
  void TrackGameplayReady() {}
  // This and the matching end report have empty bodies. First-time steps are kept through the
  // TrackFTUE methods instead.
  void TrackTutorialStart(int tutorialOrder, const std::string& tutorialName, int64_t tutorialTime) {}
  void TrackTutorialEnd(int tutorialOrder, const std::string& tutorialName, int64_t tutorialTime) {}
  void TrackFTUEGameplay(const std::string& stepName);
  void TrackFTUEPiggyBankStart();
  void TrackFTUEPiggyBankEnd();
  void TrackFTUEBooster(Boost boostType);
  void TrackFTUEStation(StationType type);
  void TrackFirebasePresetEvent1();
  void TrackFirebasePresetEvent2();

  // ---- Economy, purchases and power-ups.

  void TrackClaimMapChestReward(bool isKeyChest, const std::vector<PlayerCurrencyContainer>& rewards);
  // Cost comes before rewards and both lists have the same type, so a swapped call compiles and
  // would report the trade backwards.
  void TrackItemPartsConverted(const std::vector<PlayerCurrency>& cost, const std::vector<PlayerCurrency>& rewards,
                               const std::string& source);
  void TrackClaimTLSChest(const std::vector<PlayerCurrencyContainer>& rewards);
  void TrackClaimFreeDailyReward(int day, const std::vector<PlayerCurrency>& rewards);
  void TrackUnlockNewSpa(int spaId, const std::vector<PlayerCurrencyContainer>& playerCurrencyContainers);
  void TrackCompleteSpa(int spaId);
  void TrackBuyWithVirtualCurrency(const PlayerCurrency& spentCurrency,
                                   const std::vector<PlayerCurrency>& receivedCurrencies);
  void TrackCurrencyExchangeEconomyEvent(const PlayerCurrency& playerCurrencyInput,
                                         const PlayerCurrency& playerCurrencyOutput, OpenedFrom openedFrom);
  void TrackUpgradeEconomyEvent(int targetLevel, StationType stationType, int groupId, OpenedFrom source,
                                bool isRecommended, const std::vector<PlayerCurrency>& prices);
  // The amount comes first and the price second here, while TrackBuyBoosters and TrackBuyHelpers
  // take the price first. All are plain ints, so the compiler does not catch a mix-up.
  void TrackBuyEnergy(int energyCount, int gemCost);
  void TrackBuyBoosters(int currencySpent, int amountBought, Boost boosterType);
  void TrackBuyHelpers(int currencySpent, int amountBought);
  void TrackBuyExtraCustomer(int currencySpent, WinType winType);
  void TrackBuyPremiumManagerWithGem(CurrencyType currencyType, int gemCount, int spaLocation);
  void TrackClaimFreeCashStore(const std::vector<PlayerCurrency>& rewards);
  void TrackUseHelper();
  void TrackUseFreeze();
  void TrackUseExtraTime();
  void TrackUseExtraCustomer(WinType winType);
  void TrackRevive();

  // ---- The shop, products seen and menus.

  void TrackEnterShop(ShopType shopType, TrackingShopOpenSource trackingShopOpenSource);
  void TrackProductViewed(const std::string& viewedProductId, const std::string& trigger, const std::string& placement);
  void TrackProductViewedShopShort(const std::vector<std::string>& shownProductIds);
  void TrackProductViewedChainedOffer(const std::string& trigger, const std::string& placement);
  void TrackProductViewedScheduledOffer(ScheduledOfferType scheduledOfferType, const std::string& trigger,
                                        const std::string& placement);
  void TrackClickUpgrade(bool isBulkUpgrade);
  void TrackOpenUpgradePopup(const std::string& uiName, const std::string& uiLocation);
  // These refresh the publisher kit's global values and send no event.
  void TrackViewDailyReward();
  void TrackOpenWorldMap();
  void TrackOpenSpinWheelMenu();
  void TrackViewSpecialOfferMenu(OccasionType offer);
  void TrackOpenSpecialOfferMenu(OccasionType offer);
  void TrackViewRVOfferPopup();
  void TrackViewPremiumManagerOfferPopup(bool withGem, int spaLocation);
  void TrackGemUpgradeOfferPopup(const std::string& source, bool isRecomended, int cashReq, int gemReq);

  // ---- Adverts.

  AdditionalData GetInterstitialAdditionalData(const std::string& source) const;
  AdditionalData GetRewardedVideoAdditionalData(const std::string& source) const;
  AdditionalData GetAdsAdditionalData() const;
  void FillAdsAdditionalData(AdditionalData& payload) const;
  void TrackInterstitialClick(const std::string& interstitialPlacement, const std::string& networkName);
  void TrackRewardVideoStart(const std::string& source, const std::string& networkName);
  void TrackRewardVideoClick(const std::string& source, const std::string& networkName);
  void TrackInterstitialShow(const std::string& source, const std::string& networkName);
  void TrackRewardVideoShow(const std::string& source, const std::string& networkName);
  void TrackRewardVideoCollect(RewardedAdType rewardedAdType, const std::vector<PlayerCurrency>& rewards);

  // ---- Live events.

  void TrackSpaPassStarted();
  void TrackSpaPassProgress();
  void TrackSpaPassCompleted();
  void CheckTrackSpaPassFailed();
  void TrackSpaPassClaimMilestoneRewardEconomyEvent(int milestoneIdx, const std::vector<PlayerCurrency>& rewards);
  void TrackSpinWheelStarted();
  void TrackSpinWheelFailed();
  void TrackSpinWheelSpinClaimReward();
  void TrackSpinWheelCompleted(const std::vector<PlayerCurrency>& rewards);
  void TrackSpinWheelSpinEconomyObject(LotteryWheelService::SpinType spinType, int price,
                                       const std::vector<PlayerCurrency>& rewards);
  void TrackSpinWheelClaimFreeMilestoneReward(int milestoneIdx, const std::vector<PlayerCurrency>& rewards);
  void TrackLiveOpsStarted(const std::string& liveOpsName, bool isFTUE);
  void TrackLiveOpsProgress(const std::string& liveOpsName, bool isFTUE);
  void TrackLiveOpsProgressWinStreakBuff(const std::string& liveOpsName, int progress,
                                         const std::vector<TrackingProductType>& productTypes,
                                         const std::vector<std::string>& rewardTypes,
                                         const std::vector<std::string>& rewardNames,
                                         const std::vector<int>& rewardAmounts, int segment, bool isFTUE);
  void TrackLiveOpsCompleted(const std::string& liveOpsName, bool isFTUE);
  void TrackLiveOpsEconomyEvent(const std::string& liveOpsName, const std::vector<PlayerCurrency>& rewards,
                                bool isFTUE);
  void TrackLiveOpsFailed(const std::string& liveOpsName, int progress, int segment, bool isFTUE,
                          const std::string& failReason);
  void TrackEndlessLevelStart();
  void TrackEndlessLevelCompleted(const std::vector<PlayerCurrency>& rewards);
  void TrackEndlessLevelAbandoned();
  // Kept for the events that once reported these; they refresh the global values only.
  void TrackSpaRushStarted();
  void TrackSpaRushProgress(int milestone);
  void TrackSpaRushCompleted();
  void TrackWinStreakStarted();
  void TrackWinStreakCompleted();

  // ---- Scheduled offers and the progressive sale.

  void TrackScheduledOfferStarted(ScheduledOfferType offerType, const std::string& source, int step);
  // Of the three scheduled offer reports this one alone takes a transaction id, so the caller
  // needs the result of the purchase before it calls.
  void TrackScheduledOfferCompleted(ScheduledOfferType offerType, const std::string& source,
                                    const std::string& transactionId, int step);
  void TrackScheduledOfferFailed(ScheduledOfferType offerType, const std::string& source, int step);
  // The transaction id belongs to the single step. TrackProgressiveSaleCompleted takes none, so
  // the link to a purchase is made here.
  void TrackProgressiveSaleStepIncrement(const std::string& source, const std::string& transactionId,
                                         const std::vector<PlayerCurrency>& rewards, int step);
  void TrackProgressiveSaleCompleted(const std::string& source, const std::vector<PlayerCurrency>& rewards, int step);
  void TrackProgressiveSaleAbandoned(const std::string& source, int step);
  void AddScheduledOfferAttempt(ScheduledOfferType offerType);
  // Reads without counting. AddScheduledOfferAttempt is the separate call that changes the number,
  // so the order of the two decides which attempt a report shows.
  int32_t GetScheduledOfferAttempt(ScheduledOfferType offerType) const;

  // ---- The collection book, home decoration, the mini game and feature unlocks.

  void TrackCustomerUnlocked(const CustomerGeneralInfo& customerGeneralInfo);
  void TrackCustomerStep(const CustomerGeneralInfo& customerGeneralInfo);
  void TrackCustomerUpgraded(const CustomerGeneralInfo& customerGeneralInfo);
  // The manager reports share the order index, current level, unlock level. All three are ints, so
  // keep that order when adding a call.
  void TrackManagerUnlocked(int managerIndex, int currentLevel, int unlockLevel);
  void TrackManagerStep(int managerIndex, int currentLevel, int unlockLevel);
  void TrackManagerHired(int managerIndex, int currentLevel, int unlockLevel);
  std::string GetManagerTrackingName(int managerIndex) const;
  void TrackVipUnlocked(const VIPGeneralInfo& vipGeneralInfo);
  void TrackVipStep(const VIPGeneralInfo& vipGeneralInfo);
  void TrackVipInvited(const VIPGeneralInfo& vipGeneralInfo);
  void TrackCollectionBookUIInteraction(const std::string& uiAction, const std::string& uiName,
                                        const std::string& objectName);
  void TrackHomeDecorNewRoomStarted(const std::string& roomName, int roomNum);
  void TrackHomeDecorDecorationPlaced(const std::string& roomName, int roomNum, bool isOptional, int decorSpot,
                                      int decorOption);
  void TrackHomeDecorRoomFinished(const std::string& roomName, int roomNum);
  void TrackHomeDecorEconomyEvent(const PlayerCurrency& furnitureItem, const HomeDecorFurnitureDB& furnitureDB,
                                  int slotIndex);
  void TrackHomeDecorSlotPressedUiInteraction(int slotIndex);
  void TrackHomeDecorUiPressed(const std::string& location);
  void TrackMiniGameStarted();
  // The spot comes before the option, as in FillPayloadMiniGame and the home decoration blocks.
  // Both are ints, so swapped arguments still compile.
  void TrackMiniGamePlaceDecoration(int spotIndex, int decorOptionIndex);
  void TrackMiniGameCompleted();
  void TrackMiniGameSkip();
  void TrackFeatureUnlockedLevelComplete();
  void TrackFeatureUnlocked(TrackingFeatureName featureName);
  void TrackFeatureUnlockedOnFTUE(TutorialType tutorialType);
  void FillPayloadFeatureData(AdditionalData& additionalData, const std::string& featureType) const;
  void FillPayloadMissionDataHomeDecor(AdditionalData& d, int decorSpot, int decorOption) const;
  // The optional gives isOptional three states: yes, no, and not stated. Pass nullopt when the
  // question does not apply, because false is an answer of its own.
  void FillPayloadGameplayDataHomeDecor(AdditionalData& d, std::optional<bool> isOptional) const;

  // ---- Start times, onboarding, downloads and connectivity.

  void TrackColdStartTime();
  void TrackWarmStartTime();
  void TrackFirstInteractionTime();
  void TrackFTUE(const std::string& missionType, const std::string& ftueName);
  void TrackStartDownloadBundle();
  void TrackFinishDownloadBundle();
  void TrackNoInternetPopup(NoInternetReason reason, const std::string& url);
  void TrackTapStopButton();
  void TrackTLSClickHUD();
  void TestCrash();
  void TestException();

  // ---- State.

  std::shared_ptr<TrackingData> trackingData;
  std::string virtualItemCurrency;
  Ref<Main> main;
  // A plain pointer in a class that declares no destructor, so destroying the handler leaves the
  // object it points to alone.
  GameSupport* gameSupport = nullptr;
  // Sized from AdjustTrackingTypeCount, which has to stay the last and highest value of the enum.
  // A new type placed after it would have no slot here.
  std::array<AdjustTrackingItem, static_cast<size_t>(AdjustTrackingType::AdjustTrackingTypeCount)> adjustTrackingItems;
  float updateTick = 5;
  float dtBuff = 0;
  int64_t lastRecordedTime = 0;
  std::vector<int32_t> spendGemsCounter;
  // The whole days since the install on which TrackSessionBegin may report retention. A day has to
  // be in this list and also have a retention event of its own: with 1 and 7 listed, a start on
  // day 3 sends nothing even though a day 3 event exists.
  std::vector<int32_t> sessionCounter;
  std::vector<int32_t> iapCounter;
  std::string adjustCustomEventToken;
  // Separate from the active play time in trackingData, which is the one TrackSessionEnd turns
  // into the length of the first session.
  int32_t playTimeSessionInSeconds = 0;
  std::map<TrackingFeatureName, TrackingFeatureUnlockInfo> featureUnlockDictionary;
  // The goals' unlock levels walk every level's design row, which the start leaves unread: they are looked up when a
  // level first ends, before the dictionary is first read.
  void ResolveGoalUnlockLevels();
  bool goalUnlockLevelsResolved = false;
  bool hasTrackedFirstInteractionTime = false;
  double coldTime = 0;
  double warmTime = 0;
  double firstInteractionTime = 0;

 private:
  // The gates of most events: the switch that turns tracking on, and a game that is ready.
  static bool TrackingOn();
  // TrackLevelStart does not use this gate. It tests TrackingOn and then accepts either
  // ignoreGameReady or a ready game, so a level can be reported before the game is ready.
  static bool TrackingAndGameReady();
  // Does not test the tracking switch; the callers do that first. Two names with the same 32-bit
  // hash would count as one step, so the second of them would not be kept.
  void RecordTutorialStep(const std::string& name);
  // Builds the global values, which hands the kit the balances and the build version, with tracking on.
  void RefreshGlobalValues() const;
  void InitAdjustTrackingItem(AdjustTrackingType type, std::string eventName, std::string token);
  // Const for the handler but not free of effects: it also sets the kit's tutorial state under
  // this mission's name. The level events therefore call it before they send anything.
  PublisherAnalytics::Mission LevelMission(const MissionParameters& parameters) const;
  // Takes the flags in the order soft fail, revive, performance. A plain fail and an abandoned
  // level pass false for all of them.
  AdditionalData LevelOutcomePayload(bool isSoftFail, bool isRevive, bool withPerformance) const;
  AdditionalData StartTimePayload(const std::string& key, double seconds) const;
  // Keeps what was paid apart from what was gained. A pure reward passes an empty spent product,
  // as level completion does, and nullopt for productId keeps the lack of a product distinct from
  // an empty id.
  void SendEconomyEvent(const std::string& purchaseName, const Product& spent, const Product& received,
                        const std::string& location, const std::optional<std::string>& productId,
                        const AdditionalData& data) const;
  void SendPowerUpUsed(const std::string& powerUpName);
  void SendCollectionBookMission(const std::string& missionType, const std::string& missionName, int eventKind,
                                 const AdditionalData& data) const;
  // The mission comes back through the reference while the payload is the result, so one call
  // serves an event that needs both.
  AdditionalData LiveOpsPayload(const std::string& liveOpsName, bool isFTUE, LiveOpsMission& mission) const;
  // As in FillPayloadGameplayDataHomeDecor, nullopt for isOptional means not stated. Note that
  // withMoves follows it and is a bool too.
  AdditionalData HomeDecorMissionPayload(int decorSpot, int decorOption, std::optional<bool> isOptional,
                                         bool withMoves) const;
};
