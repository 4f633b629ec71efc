#include "meta/saga/saga_map_handler.h"

#include "engine/core/not_built.h"

void SagaMapHandler::DoInitialize() { NOT_BUILT(); }

bool SagaMapHandler::Open(const std::string& address) {
  NOT_BUILT();
  return {};
}

void SagaMapHandler::OnLevelClicked(LevelInfoData levelInfo, Boost booster, bool ignorePopup) { NOT_BUILT(); }

Task<> SagaMapHandler::OpenPreLevelPopupFlow(LevelInfoData levelInfo, Boost booster, bool forceOpen) {
  NOT_BUILT();
  return {};
}

void SagaMapHandler::OpenLevelDone() { NOT_BUILT(); }

Task<> SagaMapHandler::FindLevelWithKey() {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::FindLastLevel() {
  NOT_BUILT();
  return {};
}

bool SagaMapHandler::IsLevelProgressingWinStreakLO(LevelInfoData levelInfoData) const {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::TryMapChestClaimFlow(int chestId) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::TrySpaLocationClaimFlow(int spaId) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::TryNewWorldSpaClaim() {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::TryAfterClaimOpenLevel() {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::OpenSagaChestClaim(int chestId) {
  NOT_BUILT();
  return {};
}

void SagaMapHandler::ClaimChest(int chestId) { NOT_BUILT(); }

Task<> SagaMapHandler::OpenSpaLocationClaim(int spaId) {
  NOT_BUILT();
  return {};
}

void SagaMapHandler::ClaimSpaLocation(int spaId) { NOT_BUILT(); }

Task<> SagaMapHandler::AnimateSpaUnlock(int spaId) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::AnimateLevelNodes(int claimSpaId, float showDelay) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::OpenMapChest(int chestId) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::OpenSpaLockedPopup(int spaId) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::OpenSpaLocationUpgrades(int spaId, OpenedFrom openedFrom) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::TryShowLevelBoxClaim(LevelInfoData levelInfo, bool openLevel) {
  NOT_BUILT();
  return {};
}

void SagaMapHandler::ClaimBoxReward(const SagaLevelBoxDB& boxDB, std::vector<ItemPartData>& itemParts) { NOT_BUILT(); }

Task<> SagaMapHandler::TryShowItemPartsCompleted(std::vector<ItemPartData> itemParts, std::string source) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::OpenSagaWorldMapPopup() {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::TryMapUnlockFlow(int mapId) {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::OpenWorldMap(int mapId) {
  NOT_BUILT();
  return {};
}

auto SagaMapHandler::OnMapClicked(int mapId) -> MapSelectionResult {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::OnNewMapClicked() {
  NOT_BUILT();
  return {};
}

Task<> SagaMapHandler::GoBackMap() {
  NOT_BUILT();
  return {};
}

void SagaMapHandler::SetMapProgress(int mapId) { NOT_BUILT(); }

void SagaMapHandler::OpenMapPreViewPopup(int mapId) { NOT_BUILT(); }

void SagaMapHandler::OpenNewMapUnlockPopup(int mapId) { NOT_BUILT(); }

void SagaMapHandler::OpenMapEndLevelPopup() { NOT_BUILT(); }
