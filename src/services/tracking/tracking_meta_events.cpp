#include "services/tracking/tracking_handler.h"

void TrackingHandler::TrackCustomerUnlocked(const CustomerGeneralInfo& customerGeneralInfo) { NOT_BUILT(); }

void TrackingHandler::TrackCustomerStep(const CustomerGeneralInfo& customerGeneralInfo) { NOT_BUILT(); }

void TrackingHandler::TrackCustomerUpgraded(const CustomerGeneralInfo& customerGeneralInfo) { NOT_BUILT(); }

void TrackingHandler::TrackManagerUnlocked(int managerIndex, int currentLevel, int unlockLevel) { NOT_BUILT(); }

void TrackingHandler::TrackManagerStep(int managerIndex, int currentLevel, int unlockLevel) { NOT_BUILT(); }

void TrackingHandler::TrackManagerHired(int managerIndex, int currentLevel, int unlockLevel) { NOT_BUILT(); }

std::string TrackingHandler::GetManagerTrackingName(int managerIndex) const {
  NOT_BUILT();
  return {};
}

void TrackingHandler::TrackVipUnlocked(const VIPGeneralInfo& vipGeneralInfo) { NOT_BUILT(); }

void TrackingHandler::TrackVipStep(const VIPGeneralInfo& vipGeneralInfo) { NOT_BUILT(); }

void TrackingHandler::TrackVipInvited(const VIPGeneralInfo& vipGeneralInfo) { NOT_BUILT(); }

void TrackingHandler::TrackCollectionBookUIInteraction(const std::string& uiAction, const std::string& uiName, const std::string& objectName) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorNewRoomStarted(const std::string& roomName, int roomNum) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorDecorationPlaced(const std::string& roomName, int roomNum, bool isOptional, int decorSpot, int decorOption) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorRoomFinished(const std::string& roomName, int roomNum) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorEconomyEvent(const PlayerCurrency& furnitureItem, const HomeDecorFurnitureDB& furnitureDB, int slotIndex) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorSlotPressedUiInteraction(int slotIndex) { NOT_BUILT(); }

void TrackingHandler::TrackHomeDecorUiPressed(const std::string& location) { NOT_BUILT(); }

void TrackingHandler::TrackMiniGameStarted() { NOT_BUILT(); }

void TrackingHandler::TrackMiniGamePlaceDecoration(int spotIndex, int decorOptionIndex) { NOT_BUILT(); }

void TrackingHandler::TrackMiniGameCompleted() { NOT_BUILT(); }

void TrackingHandler::TrackMiniGameSkip() { NOT_BUILT(); }

void TrackingHandler::TrackFeatureUnlockedLevelComplete() { NOT_BUILT(); }

void TrackingHandler::TrackFeatureUnlocked(TrackingFeatureName featureName) { NOT_BUILT(); }

void TrackingHandler::TrackFeatureUnlockedOnFTUE(TutorialType tutorialType) { NOT_BUILT(); }

void TrackingHandler::FillPayloadFeatureData(AdditionalData& additionalData, const std::string& featureType) const { NOT_BUILT(); }
