#include "services/tracking/tracking_handler.h"

TrackingHandler::MissionParameters TrackingHandler::GetLevelMissionParameters(bool isTLS) const {
  NOT_BUILT();
  return {};
}

void TrackingHandler::FillPayloadGlobal(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadMissionData(AdditionalData& d, bool isTutorial, bool isSoftFail, bool isRevive) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadMissionInfoOnly(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadMiniGame(AdditionalData& d, int spotIndex, int decorOptionIndex) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadVirtualCurrencyBalance(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadBoostersData(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadBoostersBalance(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadItemsBalance(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadItemsData(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadMonetizationData(AdditionalData& d, const std::string& trigger) const { NOT_BUILT(); }

TrackingHandler::LiveOpsMission TrackingHandler::FillPayloadLiveOps(AdditionalData& d, const std::string& liveOpsName, bool isPreset) const {
  NOT_BUILT();
  return {};
}

void TrackingHandler::FillPayloadSpaData(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadPerformanceCheck(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadVipData(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadCustomerData(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadGameplayData(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::FillPayloadMovesData(AdditionalData& d) const { NOT_BUILT(); }

void TrackingHandler::ParseCurrenciesToProductEconomyObjects(Product& product, const PlayerCurrency& currency) const { NOT_BUILT(); }

void TrackingHandler::ParseCurrenciesToProductEconomyObjects(Product& product, const std::vector<PlayerCurrency>& currencies) const { NOT_BUILT(); }

void TrackingHandler::ParseCurrenciesToProductEconomyObjects(Product& product, const std::vector<PlayerCurrencyContainer>& containers) const { NOT_BUILT(); }

void TrackingHandler::ParseCurrenciesToProductEconomyObjects(Product& product, const std::vector<SerializablePlayerCurrency>& currencies) const { NOT_BUILT(); }

AdditionalData TrackingHandler::GetPayloadLevel(LevelInfoData level) const {
  NOT_BUILT();
  return {};
}

void TrackingHandler::FillAdditionalPayloadLevel(AdditionalData& d, LevelInfoData level) const { NOT_BUILT(); }

void TrackingHandler::FillCommonAdditionalData(AdditionalData& d) const { NOT_BUILT(); }

AdditionalData TrackingHandler::StandardEconomyPayload(bool withGameplay) const {
  NOT_BUILT();
  return {};
}

AdditionalData TrackingHandler::PlacementPayload(const std::string& trigger, const std::string& placement) const {
  NOT_BUILT();
  return {};
}
