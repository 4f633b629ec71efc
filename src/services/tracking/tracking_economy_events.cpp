/*
 * Turns chest claims, purchases, exchanges, upgrades and help used in levels into publisher
 * analytics events. The economy methods check that tracking may run, convert currencies into a
 * spent and a received product, and pass both to SendEconomyEvent; a side without currencies stays
 * an empty product. Uses of helpers and extras go through SendPowerUpUsed with the mission
 * parameters of the last played level, after which a saved counter in trackingData is raised.
 * Completed spas take another path, as attribution events that are sent once.
 */
#include "services/tracking/tracking_handler.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "framework/util/util.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/stations/station_type.h"
#include "ui/prelevel/booster_extensions.h"

namespace {

// The attribution events of completed spas, by spa id.
const std::map<int, AdjustTrackingType> kSpaCompleteEvents = {
    {1, AdjustTrackingType::SpaComplete1}, {2, AdjustTrackingType::SpaComplete2},
    {3, AdjustTrackingType::SpaComplete3}, {4, AdjustTrackingType::SpaComplete4},
    {5, AdjustTrackingType::SpaComplete5}, {6, AdjustTrackingType::SpaComplete6},
    {7, AdjustTrackingType::SpaComplete7}, {8, AdjustTrackingType::SpaComplete8},
    {9, AdjustTrackingType::SpaComplete9}, {10, AdjustTrackingType::SpaComplete10}};

// Without level storage the answer is false, so the mission parameters are then requested for a
// regular level.
bool IsLastPlayedTLS() { return G::levelDataStorage && G::levelDataStorage->isLastPlayedTLSLevel; }

}  // namespace

// The one exit for economy events in this file, which marks each of them as NoValidation. It makes
// no tracking check of its own, so callers must do that first. A productId of nullopt and one of
// an empty string are passed on as they come.
void TrackingHandler::SendEconomyEvent(const std::string& purchaseName, const Product& spent, const Product& received,
                                       const std::string& location, const std::optional<std::string>& productId,
                                       const AdditionalData& data) const {
  PublisherAnalytics::EconomyEvent(purchaseName, spent, received, location, productId, std::nullopt, data,
                                   PublisherAnalytics::ReceiptStatus::NoValidation);
}

// With map id 2 and a stored level of 14, a key chest is named key_chest_world2_lvl141 and any
// other chest saga_box_world2_lvl141.
void TrackingHandler::TrackClaimMapChestReward(bool isKeyChest, const std::vector<PlayerCurrencyContainer>& rewards) {
  if (!TrackingAndGameReady()) return;
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  // The level part is the last completed level's stored number with a 1 after it, which the reports have always read.
  const std::string name =
      fmt::format("{}_world{}_lvl{}1", isKeyChest ? "key_chest" : "saga_box", G::sagaMapService->GetCurrentMapId(),
                  G::sagaMapService->LastLevelCompleted.Level);
  SendEconomyEvent(name, {}, received, "after_level_flow", "", StandardEconomyPayload(false));
}

void TrackingHandler::TrackItemPartsConverted(const std::vector<PlayerCurrency>& cost,
                                              const std::vector<PlayerCurrency>& rewards, const std::string& source) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  ParseCurrenciesToProductEconomyObjects(spent, cost);
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  // The source becomes the front of the event name, so a source of "shop" gives
  // shop_item_parts_convert.
  SendEconomyEvent(source + "_item_parts_convert", spent, received, "item_parts", "", StandardEconomyPayload(false));
}

void TrackingHandler::TrackClaimTLSChest(const std::vector<PlayerCurrencyContainer>& rewards) {
  if (!TrackingAndGameReady()) return;
  const TimeLimitedSpaData& spa = G::userData->timeLimitedSpaData;
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  // The level goes in as stored, without the extra digit of the map chest name: level 7 ends in
  // _lvl7. The bundle id is put into snake case to match the rest of the name.
  SendEconomyEvent(fmt::format("tls_saga_chest_{}_lvl{}", Util::ToSnakeCase(spa.bundleId), spa.currentLevel), {},
                   received, "after_level_flow", "", StandardEconomyPayload(false));
}

void TrackingHandler::TrackClaimFreeDailyReward(int day, const std::vector<PlayerCurrency>& rewards) {
  if (!TrackingAndGameReady()) return;
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  SendEconomyEvent(fmt::format("daily_reward_{}", day), {}, received, "daily_reward_popup", std::nullopt,
                   StandardEconomyPayload(false));
}

void TrackingHandler::TrackUnlockNewSpa(int spaId,
                                        const std::vector<PlayerCurrencyContainer>& playerCurrencyContainers) {
  if (!TrackingAndGameReady()) return;
  RefreshGlobalValues();
  // An unlock without rewards has no economy to report, but RefreshGlobalValues has already been
  // called by then.
  if (playerCurrencyContainers.empty()) return;
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, playerCurrencyContainers);
  SendEconomyEvent("new_spa_unlocked", {}, received, "new_spa_popup", std::nullopt, StandardEconomyPayload(false));
}

void TrackingHandler::TrackCompleteSpa(int spaId) {
  if (!TrackingOn()) return;
  RefreshGlobalValues();
  // Ids outside 1 to 10 have no attribution event and send nothing. For the others the list of
  // sent events stops a repeat when the same spa is reported again.
  if (const auto event = kSpaCompleteEvents.find(spaId); event != kSpaCompleteEvents.end()) {
    TrackUniqueAdjustEvent(event->second);
  }
}

void TrackingHandler::TrackBuyWithVirtualCurrency(const PlayerCurrency& spentCurrency,
                                                  const std::vector<PlayerCurrency>& receivedCurrencies) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  ParseCurrenciesToProductEconomyObjects(spent, spentCurrency);
  ParseCurrenciesToProductEconomyObjects(received, receivedCurrencies);
  SendEconomyEvent("buy_shop_non_iap", spent, received, "shop", std::nullopt, StandardEconomyPayload(false));
}

void TrackingHandler::TrackCurrencyExchangeEconomyEvent(const PlayerCurrency& playerCurrencyInput,
                                                        const PlayerCurrency& playerCurrencyOutput,
                                                        OpenedFrom openedFrom) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  ParseCurrenciesToProductEconomyObjects(spent, playerCurrencyInput);
  ParseCurrenciesToProductEconomyObjects(received, playerCurrencyOutput);
  // Only the lottery and the offer have locations of their own; every other OpenedFrom value,
  // including one added later, is reported as exchange_upgrade.
  const std::string location = openedFrom == OpenedFrom::Lottery ? "exchange_spinwheel"
                               : openedFrom == OpenedFrom::Offer ? "exchange_offer"
                                                                 : "exchange_upgrade";
  SendEconomyEvent("currency_exchange", spent, received, location, std::nullopt, StandardEconomyPayload(true));
}

void TrackingHandler::TrackUpgradeEconomyEvent(int targetLevel, StationType stationType, int groupId, OpenedFrom source,
                                               bool isRecommended, const std::vector<PlayerCurrency>& prices) {
  if (!TrackingAndGameReady()) return;
  Product spent;
  ParseCurrenciesToProductEconomyObjects(spent, prices);
  // Group 0 is reported as speed and any other group as cost. A station type spelled Sauna with
  // group 0 and target level 3 would give sauna_speed_3. ToLower adds no underscores, so a station
  // name of two words stays in one piece.
  const std::string productId =
      fmt::format("{}_{}_{}", ToLower(EnumName(stationType)), groupId == 0 ? "speed" : "cost", targetLevel);
  SendEconomyEvent("upgrade_station", spent, {}, ToLower(EnumName(source)), productId, StandardEconomyPayload(true));
}

// The event name says heart, but the received product is energy: 5 energy for 100 gems is sent as
// 100 gems spent and 5 energy received.
void TrackingHandler::TrackBuyEnergy(int energyCount, int gemCost) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  ParseCurrenciesToProductEconomyObjects(spent, PlayerCurrency::Gems(gemCost));
  ParseCurrenciesToProductEconomyObjects(received, PlayerCurrency::Energy(energyCount));
  SendEconomyEvent("buy_heart", spent, received, "energy_popup", std::nullopt, StandardEconomyPayload(false));
}

void TrackingHandler::TrackBuyBoosters(int currencySpent, int amountBought, Boost boosterType) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  ParseCurrenciesToProductEconomyObjects(spent, PlayerCurrency::Gems(currencySpent));
  // The booster is converted to its currency type first, because products are built from
  // currencies only.
  ParseCurrenciesToProductEconomyObjects(received, PlayerCurrency(ToCurrency(boosterType), amountBought));
  SendEconomyEvent("buy_boosters", spent, received, "pre_level_get_boosters", std::nullopt,
                   StandardEconomyPayload(false));
}

void TrackingHandler::TrackBuyHelpers(int currencySpent, int amountBought) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  ParseCurrenciesToProductEconomyObjects(spent, PlayerCurrency::Gems(currencySpent));
  ParseCurrenciesToProductEconomyObjects(received, PlayerCurrency::RestorePatienceHelper(amountBought));
  SendEconomyEvent("buy_helper", spent, received, "out_of_helper_popup", std::nullopt, StandardEconomyPayload(false));
}

void TrackingHandler::TrackBuyExtraCustomer(int currencySpent, WinType winType) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  ParseCurrenciesToProductEconomyObjects(spent, PlayerCurrency::Gems(currencySpent));
  // A level limited by time sells more time; every other win type counts as more customers. The
  // amount is 1 in both cases, so the price is for one revive. TrackUseExtraCustomer makes the
  // same choice, and the two should stay in step.
  const CurrencyType revive = winType == WinType::TimeSpent ? CurrencyType::MoreTime : CurrencyType::MoreCustomers;
  ParseCurrenciesToProductEconomyObjects(received, PlayerCurrency(revive, 1));
  SendEconomyEvent("buy_revive", spent, received, "revive_get_boosters", std::nullopt, StandardEconomyPayload(false));
}

void TrackingHandler::TrackBuyPremiumManagerWithGem(CurrencyType currencyType, int gemCount, int spaLocation) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  ParseCurrenciesToProductEconomyObjects(spent, PlayerCurrency::Gems(gemCount));
  // The manager is one unit of its currency type, and the spa location is part of that currency,
  // so the same type bought for another spa stays distinct.
  ParseCurrenciesToProductEconomyObjects(received, PlayerCurrency(currencyType, 1, spaLocation));
  SendEconomyEvent("buy_premium_manager", spent, received, "pre_level_manager_offer", std::nullopt,
                   StandardEconomyPayload(false));
}

void TrackingHandler::TrackClaimFreeCashStore(const std::vector<PlayerCurrency>& rewards) {
  // Unlike the other economy events here, this one does not wait for G::gameReady.
  if (!TrackingOn()) return;
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  SendEconomyEvent("shop_free_coin", {}, received, "shop_long", std::nullopt, StandardEconomyPayload(false));
}

// Performs no readiness check, so each caller does it first. Callers also raise their counter only
// afterwards, which means that the counts in trackingData do not yet include this use while the
// payload is built.
void TrackingHandler::SendPowerUpUsed(const std::string& powerUpName) {
  const MissionParameters parameters = GetLevelMissionParameters(IsLastPlayedTLS());
  PublisherAnalytics::PowerUpUsed(parameters.missionId, parameters.missionType, parameters.missionAttempt, powerUpName,
                                  parameters.missionName, StandardEconomyPayload(false));
}

void TrackingHandler::TrackUseHelper() {
  if (!TrackingAndGameReady()) return;
  SendPowerUpUsed("helper");
  ++trackingData->helperUsedCount;
}

void TrackingHandler::TrackUseFreeze() {
  if (!TrackingAndGameReady()) return;
  SendPowerUpUsed("freeze");
  ++trackingData->freezeUsedCount;
}

void TrackingHandler::TrackUseExtraTime() {
  if (!TrackingAndGameReady()) return;
  // Gives extra_time, a different name and counter from the more_time that TrackUseExtraCustomer
  // reports.
  SendPowerUpUsed(Util::ToSnakeCase("ExtraTime"));
  ++trackingData->extraTimeUsedCount;
}

void TrackingHandler::TrackUseExtraCustomer(WinType winType) {
  if (!TrackingAndGameReady()) return;
  SendPowerUpUsed(winType == WinType::TimeSpent ? "more_time" : "more_customers");
  // One counter serves both names, so more time and more customers are added together here.
  ++trackingData->extraCustomerUsedCount;
}

// Reported as step 0 of the level's mission, named revive, with the coins earned so far as its
// reward. Without level progress the reward is 0 coins, and the step is still sent.
void TrackingHandler::TrackRevive() {
  if (!TrackingAndGameReady()) return;
  const MissionParameters parameters = GetLevelMissionParameters(IsLastPlayedTLS());
  Product earned;
  ParseCurrenciesToProductEconomyObjects(
      earned, PlayerCurrency::Coins(G::levelProgress ? G::levelProgress->TotalEarnings() : 0));
  PublisherAnalytics::MissionStep(LevelMission(parameters), 0, parameters.missionAttempt,
                                  LevelOutcomePayload(false, true, false),
                                  PublisherAnalytics::Reward{.product = earned}, "revive");
}
