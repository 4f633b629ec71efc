/*
 * Reports progress outside the levels as missions: members of the collection book, the mini game,
 * the opening of features and the decoration of rooms. Each group has small helpers that build its
 * Mission and its data block, and its Track methods choose between started, step and completed.
 * Most methods return early when tracking or the game is not ready. Feature reports also keep a
 * saved list of names already sent, so each goes out once. The room payloads read the room that is
 * open at that moment, so they must be sent before another one opens.
 */
#include "services/tracking/tracking_handler.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/db/home_decor_rows.h"
#include "data/save/home_decor_data.h"
#include "events/mini_game/mini_game_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_info.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/customers/customer_info.h"

namespace {

using PublisherAnalytics::Mission;

// Passed wherever a mission has no score. The mini game's steps and completion send 1 instead.
constexpr int32_t kNoScore = 0;
constexpr int32_t kFirstAttempt = 1;

// Picks which PublisherAnalytics call SendBookMission makes, so that the three kinds of member can
// share one function.
enum class MissionEvent { Started, Step, Completed };

// The collection book's members are missions: unlocked, moving on, and upgraded, hired or invited.
void SendBookMission(MissionEvent event, const std::string& type, const std::string& name,
                     const AdditionalData& block) {
  AdditionalData d;
  d.Set("collection_book_data", block);
  // A member is told apart by type and name alone; the id is the same "1" for all of them.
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

// The customer's db row is read without a check, so it must be set; only the info may be missing,
// which MemberName handles.
AdditionalData CustomerBlock(const CustomerGeneralInfo& customer) {
  const CollectionBookCustomerData& saved = customer.data();
  const std::vector<int32_t>& needs = customer.db->expRequirementForLevel;
  // The goal is the experience needed for the level after the saved one. With requirements {0, 10,
  // 25}, level 1 looks up index 2 and gets 25; level 2 looks up index 3, past the end, and reports
  // 0.
  const size_t next = static_cast<size_t>(saved.level) + 1;
  return AdditionalData()
      .Set("goal_type", "serve")
      .Set("goal_score", next < needs.size() ? needs[next] : 0)
      .Set("current_score", saved.encounterExp)
      .Set("level", saved.level);
}

// A VIP has no levels, so the level is always 0. The goal is whatever unlocks this VIP, with its
// type sent by name.
AdditionalData VipBlock(const VIPGeneralInfo& vip) {
  return AdditionalData()
      .Set("goal_type", EnumName(vip.db->unlockType))
      .Set("goal_score", vip.db->unlockRequirement)
      .Set("current_score", vip.data().unlockProgress)
      .Set("level", int32_t{0});
}

// A member without info still gets reported, with an empty name.
std::string MemberName(const Ref<CustomerInfo>& info) { return info ? ToLower(info->CustomerName()) : ""; }

AdditionalData ManagerBlock(const TrackingData& tracking, int managerIndex, int currentLevel, int unlockLevel) {
  const auto& boughtWithGems = tracking.PremiumManagerBuyWithGems;
  // The range is tested before the list is read, so an index the saved list does not cover counts
  // as not bought with gems and is sent as "iap".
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
  // The three customer reports send the same block and differ only in the event. The same holds
  // for the managers and the VIPs below.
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
  // The goal is the unlock level and the score the player's current one, so level 8 of 12 goes out
  // as current_score 8 and goal_score 12.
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
  // Index 0 has a copy key of its own instead of a numbered one.
  if (managerIndex == 0) return Zoq::Copy()->GetEnglishCopy("Tutorial_Character_Name_Rezazu");
  // Index 3 reads the key "PremiumManager_Name_3". The English copy is used so that a report does
  // not depend on the language the player has chosen.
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
  // Sent without a readiness check, and the object name sits directly in the payload, not inside a
  // block.
  PublisherAnalytics::UiInteraction(uiAction, uiName, std::nullopt, std::nullopt,
                                    AdditionalData().Set("object_name", objectName));
}

// ---- The mini game.

namespace {

// The id is the place of the last level within its map, counted from one: index 4 gives "5".
// Reports sent after the last level has moved on therefore carry another id.
Mission MiniGameMission() {
  return {.type = "spa_makeover",
          .name = "spa_makeover",
          .id = std::to_string(G::sagaMapService->GetLevelIndexInMap(TrackingHandler::LastLevel()) + 1)};
}

}  // namespace

void TrackingHandler::TrackMiniGameStarted() {
  // Asks only TrackingOn, where the other mini game reports also wait for the game to be ready.
  if (!TrackingOn()) return;
  PublisherAnalytics::MissionStarted(MiniGameMission(), kFirstAttempt, {});
}

void TrackingHandler::TrackMiniGamePlaceDecoration(int spotIndex, int decorOptionIndex) {
  if (!TrackingAndGameReady()) return;
  AdditionalData d;
  FillPayloadMiniGame(d, spotIndex, decorOptionIndex);
  // Each decoration counts as a score of 1, and the attempt is left empty.
  PublisherAnalytics::MissionStep(MiniGameMission(), 1, std::nullopt, d, std::nullopt, std::nullopt);
  Product received;
  // The rewards are read from the manager's current stage, so this has to be called before the
  // manager moves on to another stage.
  ParseCurrenciesToProductEconomyObjects(received, G::miniGameManager->currentStageRewards);
  SendEconomyEvent("mini_game_place_decoration", {}, received, "mini_game_place_decoration", std::nullopt, d);
}

void TrackingHandler::TrackMiniGameCompleted() {
  if (!TrackingAndGameReady()) return;
  // Completion sends an empty payload; what the player gets shows only in the economy event that
  // follows.
  PublisherAnalytics::MissionCompleted(MiniGameMission(), 1, std::nullopt, {}, std::nullopt);
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, G::miniGameManager->currentStageRewards);
  SendEconomyEvent("mini_game_complete", {}, received, "mini_game_complete", std::nullopt, {});
}

void TrackingHandler::TrackMiniGameSkip() {
  if (!TrackingAndGameReady()) return;
  // A skip is an abandoned mission. It has no economy event, as nothing is received.
  PublisherAnalytics::MissionAbandoned(MiniGameMission(), kNoScore, kFirstAttempt, {});
}

// ---- The first time each feature opens.

void TrackingHandler::TrackFeatureUnlockedLevelComplete() {
  if (!TrackingAndGameReady()) return;
  // Has to run before the loop, which reads the unlock levels from the dictionary.
  ResolveGoalUnlockLevels();
  const int unlocked = G::sagaMapService->GetMaxTotalUnlockedLevel();
  // A reference to the saved list, which TrackFeatureUnlocked extends while the loop runs. That is
  // sound because no iterator into it is kept across the call.
  const std::vector<std::string>& sent = trackingData->featureUnlockedSent;
  for (const auto& [feature, info] : featureUnlockDictionary) {
    // A level below 1 marks a feature that no level opens, so it is skipped. For a feature at
    // level 12, a player with 11 unlocked levels gets no report and one with 12 does. Every
    // feature already passed is caught up in the same call.
    if (info.unlockAtLevel < 1 || unlocked < info.unlockAtLevel) continue;
    if (std::ranges::find(sent, EnumName(feature)) != sent.end()) continue;
    TrackFeatureUnlocked(feature);
  }
}

void TrackingHandler::TrackFeatureUnlocked(TrackingFeatureName featureName) {
  if (!TrackingAndGameReady()) return;
  std::vector<std::string>& sent = trackingData->featureUnlockedSent;
  // The enum's name is the key in the save. Renaming an enum value would make its feature look
  // unsent, and it would be reported again.
  const std::string name = EnumName(featureName);
  if (std::ranges::find(sent, name) != sent.end()) return;
  // Marked before it is sent, so that a feature is never reported twice.
  sent.push_back(name);
  const auto info = featureUnlockDictionary.find(featureName);
  // A feature missing from the dictionary is still reported, with an empty type.
  const std::string type = info != featureUnlockDictionary.end() ? info->second.trackingFeatureType : "";
  AdditionalData d;
  FillPayloadFeatureData(d, type);
  FillPayloadMissionData(d, false, false, false);
  // The name is turned into snake case only for the report, while the saved key keeps its form.
  // The type is lowered here but goes into the feature block unchanged.
  PublisherAnalytics::FeatureUnlocked(Util::ToSnakeCase(name), ToLower(type), d);
}

void TrackingHandler::TrackFeatureUnlockedOnFTUE(TutorialType tutorialType) {
  if (!TrackingAndGameReady()) return;
  // Only this tutorial opens a feature. Repeating it does no harm, as TrackFeatureUnlocked checks
  // the saved list.
  if (tutorialType == TutorialType::HelperFreeze) TrackFeatureUnlocked(TrackingFeatureName::FreezeTimer);
}

void TrackingHandler::FillPayloadFeatureData(AdditionalData& additionalData, const std::string& featureType) const {
  additionalData.Set("feature_data", AdditionalData().Set("feature_type", featureType));
}

// ---- The home decoration: each room is a mission whose steps are its decorations.

void TrackingHandler::FillPayloadMissionDataHomeDecor(AdditionalData& d, int decorSpot, int decorOption) const {
  // The room comes from the manager, not from the name and number given to the Track methods, so
  // the caller must report while that room is still open.
  const HomeDecorManager& home = *G::homeDecorManager;
  const HouseInfoData& room = home.currentOpenedRoom;
  AdditionalData mission;
  // Rooms are counted from zero in the data and from one in the report: roomIndex 0 is sent as 1.
  mission.Set("mission_name_id", int32_t{room.roomIndex + 1});
  // The same true is passed when the reached score is counted, so target and reached score cover
  // the same slots and can be compared.
  mission.Set("target_score", int32_t{home.GetRoomSlotCount(room, true)});
  // A negative spot or option means the report is not about one decoration, and its key is left
  // out. Zero is a real spot, hence the test against zero and not above it.
  if (decorSpot >= 0) mission.Set("decoration_spot", decorSpot);
  if (decorOption >= 0) mission.Set("decoration_option", decorOption);
  d.Set("mission_data", std::move(mission));
}

void TrackingHandler::FillPayloadGameplayDataHomeDecor(AdditionalData& d, std::optional<bool> isOptional) const {
  const HomeDecorManager& home = *G::homeDecorManager;
  AdditionalData gameplay;
  gameplay.Set("reached_score", int32_t{home.GetAppliedRoomSlotCount(home.currentOpenedRoom, true)});
  // Three cases: true and false are both sent, and an empty optional leaves the key out.
  if (isOptional) gameplay.Set("is_optional", *isOptional);
  d.Set("gameplay_data", std::move(gameplay));
}

AdditionalData TrackingHandler::HomeDecorMissionPayload(int decorSpot, int decorOption, std::optional<bool> isOptional,
                                                        bool withMoves) const {
  AdditionalData d;
  FillPayloadMissionDataHomeDecor(d, decorSpot, decorOption);
  FillPayloadGameplayDataHomeDecor(d, isOptional);
  // The moves block is added only when a room is finished.
  if (withMoves) FillPayloadMovesData(d);
  FillPayloadVirtualCurrencyBalance(d);
  // A room belongs to no live event; the block then holds the win-streak buff alone.
  FillPayloadLiveOps(d, "", false);
  return d;
}

namespace {

// The number is used as given; unlike the room index above, it is not raised by one.
Mission RoomMission(const std::string& roomName, int roomNum) {
  return {.type = "meta", .name = roomName, .id = std::to_string(roomNum)};
}

// The amount is the star balance at the time of the call, not what this step earned.
PublisherAnalytics::Reward StarsHeld() {
  PublisherAnalytics::Reward reward;
  reward.product.items.push_back(
      {.name = PlayerCurrency::AsStringTrackingNew.at(CurrencyType::Stars),
       .type = "progression",
       .amount = static_cast<int32_t>(G::playerCurrencyService->GetCount(CurrencyType::Stars))});
  return reward;
}

}  // namespace

void TrackingHandler::TrackHomeDecorNewRoomStarted(const std::string& roomName, int roomNum) {
  if (!TrackingAndGameReady()) return;
  // The two -1 values and the empty optional keep all decoration keys out, since a new room has
  // none placed by this event.
  PublisherAnalytics::MissionStarted(RoomMission(roomName, roomNum), kFirstAttempt,
                                     HomeDecorMissionPayload(-1, -1, std::nullopt, false));
}

void TrackingHandler::TrackHomeDecorDecorationPlaced(const std::string& roomName, int roomNum, bool isOptional,
                                                     int decorSpot, int decorOption) {
  if (!TrackingAndGameReady()) return;
  // The stars go in the reward's place, and the payload names the spot, the option and whether the
  // slot is optional.
  PublisherAnalytics::MissionStep(RoomMission(roomName, roomNum), kNoScore, kFirstAttempt,
                                  HomeDecorMissionPayload(decorSpot, decorOption, isOptional, false), StarsHeld(),
                                  std::nullopt);
}

void TrackingHandler::TrackHomeDecorRoomFinished(const std::string& roomName, int roomNum) {
  if (!TrackingAndGameReady()) return;
  // Carries no single decoration either, but adds the moves block and the stars held.
  PublisherAnalytics::MissionCompleted(RoomMission(roomName, roomNum), kNoScore, kFirstAttempt,
                                       HomeDecorMissionPayload(-1, -1, std::nullopt, true), StarsHeld());
}

void TrackingHandler::TrackHomeDecorEconomyEvent(const PlayerCurrency& furnitureItem,
                                                 const HomeDecorFurnitureDB& furnitureDB, int slotIndex) {
  if (!TrackingAndGameReady()) return;
  const HomeDecorManager& home = *G::homeDecorManager;
  const HouseInfoData& room = home.currentOpenedRoom;
  // The lookup may find no slot; the flag sent below is then false.
  const auto slot = G::dbService->GetSlotDB(room.houseIndex, room.roomIndex, slotIndex);
  AdditionalData ordered;
  // Spot and option are left out here; the furniture itself is named by the event and by the
  // received product.
  FillPayloadMissionDataHomeDecor(ordered, -1, -1);
  FillPayloadVirtualCurrencyBalance(ordered);
  FillPayloadBoostersBalance(ordered);
  FillPayloadItemsBalance(ordered);
  FillPayloadMonetizationData(ordered, "");
  FillPayloadLiveOps(ordered, "spa_pass", false);
  // The slot's mandatory flag goes out as "is_optional", as the reports have always read it.
  FillPayloadGameplayDataHomeDecor(ordered, slot && slot->isMandatory);
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, furnitureItem);
  // The event takes its name from the decoration's copy, so each piece of furniture has its own
  // event name. The spent side is empty.
  SendEconomyEvent(home.GetDecorationNameCopy(furnitureDB.furnitureId), {}, received, "meta", std::nullopt, ordered);
}

void TrackingHandler::TrackHomeDecorSlotPressedUiInteraction(int slotIndex) {
  if (!TrackingAndGameReady()) return;
  const HouseInfoData& room = G::homeDecorManager->currentOpenedRoom;
  AdditionalData d;
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadLiveOps(d, "spa_pass", false);
  // The indices go out as stored, counted from zero: house 0, room 2, slot 5 gives
  // "meta_slot_clicked_house_0_room_2_slot_5". The room here is therefore one lower than
  // mission_name_id for the same room.
  PublisherAnalytics::UiInteraction(
      "open", fmt::format("meta_slot_clicked_house_{}_room_{}_slot_{}", room.houseIndex, room.roomIndex, slotIndex),
      std::nullopt, std::nullopt, d);
}

void TrackingHandler::TrackHomeDecorUiPressed(const std::string& location) {
  if (!TrackingAndGameReady()) return;
  AdditionalData d;
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadLiveOps(d, "spa_pass", false);
  // The location is appended as it is, so "shop" gives "meta_click_shop". A new location needs no
  // change here.
  PublisherAnalytics::UiInteraction("open", "meta_click_" + location, std::nullopt, std::nullopt, d);
}
