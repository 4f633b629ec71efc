#include "services/tracking/tracking_handler.h"

#include "app/g.h"
#include "data/db/collection_book_rows.h"
#include "events/mini_game/mini_game_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_info.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/customers/customer_info.h"

namespace {

using PublisherAnalytics::Mission;

constexpr int32_t kNoScore = 0;
constexpr int32_t kFirstAttempt = 1;

enum class MissionEvent { Started, Step, Completed };

// The collection book's members are missions: unlocked, moving on, and upgraded, hired or invited.
void SendBookMission(MissionEvent event, const std::string& type, const std::string& name,
                     const AdditionalData& block) {
  AdditionalData d;
  d.Set("collection_book_data", block);
  const Mission mission{.type = type, .name = name, .id = "1"};
  switch (event) {
    case MissionEvent::Started: PublisherAnalytics::MissionStarted(mission, kFirstAttempt, d); break;
    case MissionEvent::Step:
      PublisherAnalytics::MissionStep(mission, kNoScore, kFirstAttempt, d, std::nullopt, std::nullopt);
      break;
    case MissionEvent::Completed:
      PublisherAnalytics::MissionCompleted(mission, kNoScore, kFirstAttempt, d, std::nullopt);
      break;
  }
}

AdditionalData CustomerBlock(const CustomerGeneralInfo& customer) {
  const CollectionBookCustomerData& saved = customer.data();
  const std::vector<int32_t>& needs = customer.db->expRequirementForLevel;
  const size_t next = static_cast<size_t>(saved.level) + 1;
  return AdditionalData()
      .Set("goal_type", "serve")
      .Set("goal_score", next < needs.size() ? needs[next] : 0)
      .Set("current_score", saved.encounterExp)
      .Set("level", saved.level);
}

AdditionalData VipBlock(const VIPGeneralInfo& vip) {
  return AdditionalData()
      .Set("goal_type", EnumName(vip.db->unlockType))
      .Set("goal_score", vip.db->unlockRequirement)
      .Set("current_score", vip.data().unlockProgress)
      .Set("level", int32_t{0});
}

std::string MemberName(const Ref<CustomerInfo>& info) { return info ? ToLower(info->CustomerName()) : ""; }

AdditionalData ManagerBlock(const TrackingData& tracking, int managerIndex, int currentLevel, int unlockLevel) {
  const auto& boughtWithGems = tracking.PremiumManagerBuyWithGems;
  const bool withGems = managerIndex >= 0 && managerIndex < std::ssize(boughtWithGems) && boughtWithGems[managerIndex];
  return AdditionalData()
      .Set("goal_type", "level")
      .Set("goal_score", unlockLevel)
      .Set("current_score", currentLevel)
      .Set("level", int32_t{0})
      .Set("completion_method", withGems ? "gem" : "iap");
}

}  // namespace

void TrackingHandler::TrackCustomerUnlocked(const CustomerGeneralInfo& customerGeneralInfo) {
  if (!TrackingAndGameReady()) return;
  SendBookMission(MissionEvent::Started, "customers", MemberName(customerGeneralInfo.info),
                  CustomerBlock(customerGeneralInfo));
}

void TrackingHandler::TrackCustomerStep(const CustomerGeneralInfo& customerGeneralInfo) {
  if (!TrackingAndGameReady()) return;
  SendBookMission(MissionEvent::Step, "customers", MemberName(customerGeneralInfo.info),
                  CustomerBlock(customerGeneralInfo));
}

void TrackingHandler::TrackCustomerUpgraded(const CustomerGeneralInfo& customerGeneralInfo) {
  if (!TrackingAndGameReady()) return;
  SendBookMission(MissionEvent::Completed, "customers", MemberName(customerGeneralInfo.info),
                  CustomerBlock(customerGeneralInfo));
}

void TrackingHandler::TrackManagerUnlocked(int managerIndex, int currentLevel, int unlockLevel) {
  if (!TrackingAndGameReady()) return;
  SendBookMission(MissionEvent::Started, "manager", GetManagerTrackingName(managerIndex),
                  ManagerBlock(*trackingData, managerIndex, currentLevel, unlockLevel));
}

void TrackingHandler::TrackManagerStep(int managerIndex, int currentLevel, int unlockLevel) {
  if (!TrackingAndGameReady()) return;
  SendBookMission(MissionEvent::Step, "manager", GetManagerTrackingName(managerIndex),
                  ManagerBlock(*trackingData, managerIndex, currentLevel, unlockLevel));
}

void TrackingHandler::TrackManagerHired(int managerIndex, int currentLevel, int unlockLevel) {
  if (!TrackingAndGameReady()) return;
  SendBookMission(MissionEvent::Completed, "manager", GetManagerTrackingName(managerIndex),
                  ManagerBlock(*trackingData, managerIndex, currentLevel, unlockLevel));
}

std::string TrackingHandler::GetManagerTrackingName(int managerIndex) const {
  if (managerIndex == 0) return Zoq::Copy()->GetEnglishCopy("Tutorial_Character_Name_Rezazu");
  return ToLower(Zoq::Copy()->GetEnglishCopy(fmt::format("PremiumManager_Name_{}", managerIndex)));
}

void TrackingHandler::TrackVipUnlocked(const VIPGeneralInfo& vipGeneralInfo) {
  if (!TrackingAndGameReady()) return;
  SendBookMission(MissionEvent::Started, "vip", MemberName(vipGeneralInfo.info), VipBlock(vipGeneralInfo));
}

void TrackingHandler::TrackVipStep(const VIPGeneralInfo& vipGeneralInfo) {
  if (!TrackingAndGameReady()) return;
  SendBookMission(MissionEvent::Step, "vip", MemberName(vipGeneralInfo.info), VipBlock(vipGeneralInfo));
}

// An invitation is the player's own act, so it is reported whether or not the game was ready.
void TrackingHandler::TrackVipInvited(const VIPGeneralInfo& vipGeneralInfo) {
  SendBookMission(MissionEvent::Completed, "vip", MemberName(vipGeneralInfo.info), VipBlock(vipGeneralInfo));
}

void TrackingHandler::TrackCollectionBookUIInteraction(const std::string& uiAction, const std::string& uiName,
                                                       const std::string& objectName) {
  PublisherAnalytics::UiInteraction(uiAction, uiName, std::nullopt, std::nullopt,
                                    AdditionalData().Set("object_name", objectName));
}

// ---- The mini game.

namespace {

Mission MiniGameMission() {
  return {.type = "spa_makeover",
          .name = "spa_makeover",
          .id = std::to_string(G::sagaMapService->GetLevelIndexInMap(TrackingHandler::LastLevel()) + 1)};
}

}  // namespace

void TrackingHandler::TrackMiniGameStarted() {
  if (!TrackingOn()) return;
  PublisherAnalytics::MissionStarted(MiniGameMission(), kFirstAttempt, {});
}

void TrackingHandler::TrackMiniGamePlaceDecoration(int spotIndex, int decorOptionIndex) {
  if (!TrackingAndGameReady()) return;
  AdditionalData d;
  FillPayloadMiniGame(d, spotIndex, decorOptionIndex);
  PublisherAnalytics::MissionStep(MiniGameMission(), 1, std::nullopt, d, std::nullopt, std::nullopt);
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, G::miniGameManager->currentStageRewards);
  SendEconomyEvent("mini_game_place_decoration", {}, received, "mini_game_place_decoration", std::nullopt, d);
}

void TrackingHandler::TrackMiniGameCompleted() {
  if (!TrackingAndGameReady()) return;
  PublisherAnalytics::MissionCompleted(MiniGameMission(), 1, std::nullopt, {}, std::nullopt);
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, G::miniGameManager->currentStageRewards);
  SendEconomyEvent("mini_game_complete", {}, received, "mini_game_complete", std::nullopt, {});
}

void TrackingHandler::TrackMiniGameSkip() {
  if (!TrackingAndGameReady()) return;
  PublisherAnalytics::MissionAbandoned(MiniGameMission(), kNoScore, kFirstAttempt, {});
}

// ---- The first time each feature opens.

void TrackingHandler::TrackFeatureUnlockedLevelComplete() {
  if (!TrackingAndGameReady()) return;
  const int unlocked = G::sagaMapService->GetMaxTotalUnlockedLevel();
  const std::vector<std::string>& sent = trackingData->featureUnlockedSent;
  for (const auto& [feature, info] : featureUnlockDictionary) {
    if (info.unlockAtLevel < 1 || unlocked < info.unlockAtLevel) continue;
    if (std::ranges::find(sent, EnumName(feature)) != sent.end()) continue;
    TrackFeatureUnlocked(feature);
  }
}

void TrackingHandler::TrackFeatureUnlocked(TrackingFeatureName featureName) {
  if (!TrackingAndGameReady()) return;
  std::vector<std::string>& sent = trackingData->featureUnlockedSent;
  const std::string name = EnumName(featureName);
  if (std::ranges::find(sent, name) != sent.end()) return;
  // Marked before it is sent, so that a feature is never reported twice.
  sent.push_back(name);
  const auto info = featureUnlockDictionary.find(featureName);
  const std::string type = info != featureUnlockDictionary.end() ? info->second.trackingFeatureType : "";
  AdditionalData d;
  FillPayloadFeatureData(d, type);
  FillPayloadMissionData(d, false, false, false);
  PublisherAnalytics::FeatureUnlocked(Util::ToSnakeCase(name), ToLower(type), d);
}

void TrackingHandler::TrackFeatureUnlockedOnFTUE(TutorialType tutorialType) {
  if (!TrackingAndGameReady()) return;
  if (tutorialType == TutorialType::HelperFreeze) TrackFeatureUnlocked(TrackingFeatureName::FreezeTimer);
}

void TrackingHandler::FillPayloadFeatureData(AdditionalData& additionalData, const std::string& featureType) const {
  additionalData.Set("feature_data", AdditionalData().Set("feature_type", featureType));
}

// ---- The home decoration, whose rooms report through the home's own manager.

void TrackingHandler::TrackHomeDecorNewRoomStarted(const std::string& roomName, int roomNum) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorDecorationPlaced(const std::string& roomName, int roomNum, bool isOptional,
                                                     int decorSpot, int decorOption) {
  NOT_BUILT();
}

void TrackingHandler::TrackHomeDecorRoomFinished(const std::string& roomName, int roomNum) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorEconomyEvent(const PlayerCurrency& furnitureItem,
                                                 const HomeDecorFurnitureDB& furnitureDB, int slotIndex) {
  NOT_BUILT();
}

void TrackingHandler::TrackHomeDecorSlotPressedUiInteraction(int slotIndex) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorUiPressed(const std::string& location) { NOT_BUILT(); }
