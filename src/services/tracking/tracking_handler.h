// Sends the game's analytics events, and keeps their saved state.
#pragma once

#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_container.h"
#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"
#include "services/tracking/tracking_data.h"
#include "simulation/level/win_condition.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/popups/no_internet_reason.h"
#include "ui/prelevel/boost.h"

class Main;

struct CustomerGeneralInfo;
struct VIPGeneralInfo;
enum class OccasionType : int32_t;
enum class OpenedFrom : int32_t;
enum class ScheduledOfferType : int32_t;
enum class ShopType : int32_t;
enum class StationType : int32_t;
enum class TrackingShopOpenSource : int32_t;
struct HomeDecorFurnitureDB;

class TrackingHandler {
 public:
  void TrackStartDownloadBundle();
  void TrackFinishDownloadBundle();
  void TrackABCohort(const std::string& experimentName, const std::string& experimentCohort);
  std::shared_ptr<TrackingData> trackingData;
  void Init(Ref<Main> main);
  void InitTracking() { NOT_BUILT(); }
  void Update(float dtSec) { NOT_BUILT(); }
  void TrackSessionBegin(bool fromNotification) { NOT_BUILT(); }
  void TrackGameStart() { NOT_BUILT(); }
  void TrackGameplayReady() { NOT_BUILT(); }
  void TrackColdStartTime() { NOT_BUILT(); }
  void TrackWarmStartTime() { NOT_BUILT(); }
  void TrackFirstInteractionTime() { NOT_BUILT(); }
  void TrackFTUEGameplay(const std::string& step) { NOT_BUILT(); }
  void TrackUnlockNewSpa(int spa, const std::vector<PlayerCurrencyContainer>& rewards) { NOT_BUILT(); }
  void TrackLevelStart(bool ignoreGameReady) { NOT_BUILT(); }
  void TrackEndlessLevelStart() { NOT_BUILT(); }
  void TrackLevelAbandoned() { NOT_BUILT(); }
  void TrackEndlessLevelAbandoned() { NOT_BUILT(); }
  void TrackLevelFail() { NOT_BUILT(); }
  void TrackNoInternetPopup(NoInternetReason reason, const std::string& url) { NOT_BUILT(); }
  void TrackManagerHired(int managerIndex, int currentLevel, int unlockLevel) { NOT_BUILT(); }
  void TrackFTUE(const std::string& missionType, const std::string& ftueName) { NOT_BUILT(); }
  void TrackFeatureUnlockedLevelComplete() { NOT_BUILT(); }
  void TrackFeatureUnlockedOnFTUE(TutorialType tutorialType) { NOT_BUILT(); }
  void TrackTutorialStart(int tutorialEvent, const std::string& tutorialName, int seconds) { NOT_BUILT(); }
  void TrackTutorialEnd(int tutorialEvent, const std::string& tutorialName, int seconds) { NOT_BUILT(); }
  void TrackLevelComplete(LevelInfoData levelInfo, const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }
  void TrackLevelFailCanRevive() { NOT_BUILT(); }
  void TrackEndlessLevelCompleted(const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }
  void TrackBuyBoosters(int gemsSpent, int amount, Boost boost) { NOT_BUILT(); }
  void TrackBuyEnergy(int amount, int gemsSpent) { NOT_BUILT(); }
  void TrackBuyHelpers(int gemsSpent, int amount) { NOT_BUILT(); }
  void TrackUseFreeze() { NOT_BUILT(); }
  void TrackUseHelper() { NOT_BUILT(); }
  void TrackTapStopButton() { NOT_BUILT(); }
  void TrackEnterShop(ShopType shopType, TrackingShopOpenSource shopOpenSource) { NOT_BUILT(); }
  void TrackProductViewed(const std::string& skuId, const std::string& trigger, const std::string& placement) {
    NOT_BUILT();
  }
  void TrackBuyPremiumManagerWithGem(CurrencyType type, int64_t gems, int id) { NOT_BUILT(); }
  void TrackViewPremiumManagerOfferPopup(bool isNonPack, int mapId) { NOT_BUILT(); }
  void TrackProductViewedChainedOffer(const std::string& trigger, const std::string& placement) { NOT_BUILT(); }
  void TrackProductViewedShopShort(const std::vector<std::string>& shown) { NOT_BUILT(); }
  void TrackViewSpecialOfferMenu(OccasionType offer) { NOT_BUILT(); }
  void TrackScheduledOfferCompleted(ScheduledOfferType offerType, const std::string& source,
                                    const std::string& transactionId, int step) {
    NOT_BUILT();
  }
  void TrackProgressiveSaleStepIncrement(const std::string& source, const std::string& transactionId,
                                         const std::vector<PlayerCurrency>& rewards, int step) {
    NOT_BUILT();
  }
  void TrackProgressiveSaleCompleted(const std::string& source, const std::vector<PlayerCurrency>& rewards, int step) {
    NOT_BUILT();
  }
  void TrackScheduledOfferFailed(ScheduledOfferType type, const std::string& source, int step) { NOT_BUILT(); }
  void TrackClaimFreeCashStore(const PlayerCurrency& reward) { NOT_BUILT(); }
  void TrackCurrencyExchangeEconomyEvent(const PlayerCurrency& currencyIn, const PlayerCurrency& currencyOut,
                                         OpenedFrom openedFrom) {
    NOT_BUILT();
  }
  void TrackGemOfferPopup() { NOT_BUILT(); }
  void TrackCollectionBookUIInteraction(const std::string& action, const std::string& element,
                                        const std::string& detail) {
    NOT_BUILT();
  }
  void TrackBuyWithVirtualCurrency(const PlayerCurrency& price, const std::vector<PlayerCurrency>& items) {
    NOT_BUILT();
  }
  void TrackCompleteSpa(int spaId) { NOT_BUILT(); }
  void TrackHomeDecorDecorationPlaced(const std::string& roomName, int roomNum, bool isOptional, int decorSpot,
                                      int decorOption) {
    NOT_BUILT();
  }
  void TrackHomeDecorEconomyEvent(const PlayerCurrency& furnitureItem, const HomeDecorFurnitureDB& furnitureDB,
                                  int slotIndex) {
    NOT_BUILT();
  }
  void TrackHomeDecorNewRoomStarted(const std::string& roomName, int roomNum) { NOT_BUILT(); }
  void TrackHomeDecorRoomFinished(const std::string& roomName, int roomNum) { NOT_BUILT(); }
  void TrackHomeDecorSlotPressedUiInteraction(int slotIndex) { NOT_BUILT(); }
  void TrackHomeDecorUiPressed(const std::string& location) { NOT_BUILT(); }
  void TrackClaimMapChestReward(bool isKeyChest, const std::vector<PlayerCurrencyContainer>& rewards) { NOT_BUILT(); }
  void TrackItemPartsConverted(const std::vector<PlayerCurrency>& cost, const std::vector<PlayerCurrency>& rewards,
                               const std::string& source) {
    NOT_BUILT();
  }
  void TrackUpgradeEconomyEvent(int targetLevel, StationType stationType, int groupId, OpenedFrom source,
                                bool isRecommended, const std::vector<PlayerCurrency>& prices) {
    NOT_BUILT();
  }
  void TrackUpgradeClicked(bool isBulk) { NOT_BUILT(); }
  void TrackVipUnlocked(const VIPGeneralInfo& vip) { NOT_BUILT(); }
  void TrackVipStep(const VIPGeneralInfo& vip) { NOT_BUILT(); }
  void TrackVipInvited(const VIPGeneralInfo& vip) { NOT_BUILT(); }
  void TrackCustomerUnlocked(const CustomerGeneralInfo& customer) { NOT_BUILT(); }
  void TrackCustomerStep(const CustomerGeneralInfo& customer) { NOT_BUILT(); }
  void TrackCustomerUpgraded(const CustomerGeneralInfo& customer) { NOT_BUILT(); }
  void TrackManagerUnlocked(int managerIndex, int currentLevel, int unlockLevel) { NOT_BUILT(); }
  void TrackManagerStep(int managerIndex, int currentLevel, int unlockLevel) { NOT_BUILT(); }
  void TrackBuyExtraCustomer(int currencySpent, WinType winType) { NOT_BUILT(); }
  void TrackUseExtraCustomer(WinType winType) { NOT_BUILT(); }
  void TrackRevive() { NOT_BUILT(); }
  void TrackFTUEPiggyBankStart() { NOT_BUILT(); }
  void TrackOpenUpgradePopup(const std::string& uiName, const std::string& uiLocation) { NOT_BUILT(); }
  // Sends nothing in this build.
  void TrackOpenWorldMap() {}
};
