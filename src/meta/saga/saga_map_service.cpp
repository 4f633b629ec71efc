#include "meta/saga/saga_map_service.h"

#include "engine/core/not_built.h"

void SagaMapService::OnPlayerDataLoaded(bool shouldUpdate) { NOT_BUILT(); }

void SagaMapService::InitializeLevelProgress() { NOT_BUILT(); }

void SagaMapService::TryModifiedSubLevelsCompletion() { NOT_BUILT(); }

int SagaMapService::ConvertToLevelIndex(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

auto SagaMapService::ConvertToLevelInfoData(int index) const -> LevelInfoData {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMaxTotalUnlockedLevel() const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMaxTotalUnlockedLevelWithSublevel() const {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetMaxCompletedLevel() const -> LevelInfoData {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetNextLevelInfoData(LevelInfoData currentInfoData) const -> LevelInfoData {
  NOT_BUILT();
  return {};
}

bool SagaMapService::HasReachedMaxLevel() const {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetLevelData(LevelInfoData levelInfo, Ref<LevelData>* levelData) const
    -> std::shared_ptr<const LevelDB> {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsSubLevelCompleted(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetLevelCurrentSubLevel(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetSubLevelAmount(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsLevelLocked(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetLevelRequiredChest(int location, int level) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsChestClaimed(int chestId) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsSpaLocationClaimed(int spaId) const {
  NOT_BUILT();
  return {};
}

void SagaMapService::CompleteLevel(LevelInfoData levelInfo) { NOT_BUILT(); }

void SagaMapService::OnLevelCompleted(bool victory, LevelInfoData levelInfo) { NOT_BUILT(); }

void SagaMapService::OnLevelEnded(LevelInfoData level, bool levelPassed) { NOT_BUILT(); }

int SagaMapService::GetLevelAttemptAmount(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

void SagaMapService::IncreaseLevelAttempts(LevelInfoData levelInfo) { NOT_BUILT(); }

void SagaMapService::ResetLevelAttemptAmount(LevelInfoData levelInfo) { NOT_BUILT(); }

int SagaMapService::GetLevelDynamicTarget(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

void SagaMapService::SetLevelDynamicTarget(LevelInfoData levelInfo, int amount) { NOT_BUILT(); }

int SagaMapService::GetLevelFailedBooster(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

void SagaMapService::IncreaseLevelFailedBooster(LevelInfoData levelInfo) { NOT_BUILT(); }

void SagaMapService::ResetLevelFailedBoosters(LevelInfoData levelInfo) { NOT_BUILT(); }

bool SagaMapService::IsLevelFtueCompleted(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::RecordLevelFtueCompleted(LevelInfoData levelInfo) {
  NOT_BUILT();
  return {};
}

void SagaMapService::SetLastLevelInfo(LevelInfoData levelInfo) { NOT_BUILT(); }

void SagaMapService::UpdateLastLocationUpgradeIndex(int locationId) { NOT_BUILT(); }

void SagaMapService::UpdateLastLocationUpgradeIndex_TLS() { NOT_BUILT(); }

void SagaMapService::CalculateFocusLevel() { NOT_BUILT(); }

auto SagaMapService::ShouldOpenPreLevelPopup() const -> std::optional<LevelInfoData> {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsMapAvailable(int mapId) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsSpaInCurrentMap(int spaId) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsCurrentMapsFirstSpaId(int spaId) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsCurrentMapsLastSpaId(int spaId) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsMapsFirstSpaClaimed(int mapId) const {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetSagaMapLastLevel(int mapId) const -> LevelInfoData {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsCurrentMapLastLevel(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetLevelIndexInMap(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMapId(int spaId) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetSpaLocationMapId(int location) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetLocationIndexFromSpaId(int spaId) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMaxSpaId() const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMapTotalLevels(int mapId) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMapTotalSubLevels(int mapId) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMapTotalCompletedLevels(int mapId) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMapTotalCompletedSubLevels(int mapId) const {
  NOT_BUILT();
  return {};
}

int64_t SagaMapService::GetMapCash(int mapId) const {
  NOT_BUILT();
  return {};
}

void SagaMapService::SetMapCash(int mapId, int64_t amount) { NOT_BUILT(); }

bool SagaMapService::IsLevelWithChestKey(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsLevelWithAnyUnclaimedChestKey(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetTotalChestKeysEarned() const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetLocationCumulativeKeys(int location) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetMapCumulativeKeys(int mapId) const {
  NOT_BUILT();
  return {};
}

auto SagaMapService::FindLevelWithChestKey() const -> std::optional<LevelInfoData> {
  NOT_BUILT();
  return {};
}

auto SagaMapService::FindClosestLevelWithChestKey() const -> std::optional<LevelInfoData> {
  NOT_BUILT();
  return {};
}

auto SagaMapService::FindEarliestLevelWithChestKey() const -> std::optional<LevelInfoData> {
  NOT_BUILT();
  return {};
}

void SagaMapService::MigrateKeyRewards() { NOT_BUILT(); }

int SagaMapService::OldLevelToNewLevel(int level) {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetSagaMapChestTarget(int chestId) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetCurrentChestKeyAmount() const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::HasKeysForChest(int chestId) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsCurrentChestClaimable() const {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetSagaMapChestRewards(int chestId) const -> std::vector<PlayerCurrencyContainer> {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetMapSpaLocationRewards(int spaId) const -> std::vector<PlayerCurrencyContainer> {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsSpaLocationCurrent(int spaId) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsBoxClaimed(int id) const {
  NOT_BUILT();
  return {};
}

bool SagaMapService::IsLevelWithUnclaimedBox(LevelInfoData levelInfo) const {
  NOT_BUILT();
  return {};
}

auto SagaMapService::IsLastCompletedLevelWithBox() const -> std::optional<LevelInfoData> {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetSubLevelRewards(LevelInfoData levelInfo) const -> std::optional<PlayerCurrency> {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetSagaMapChestVisuals(int chestId, int requiredSpaId) const -> SagaMapChestViewData {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetSagaSpaVisuals(int spaId) const -> SagaMapSpaViewData {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetSagaMapLevelVisuals(int location, int level) const -> SagaMapLevelViewData {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetTLSSagaMapLevelVisuals(int level) const -> SagaMapLevelViewData {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetPreLevelStarPanelView(LevelInfoData levelInfo) const -> PreLevelStarPanelViewData {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetMapsViewDataEntries() const -> std::vector<SagaMapWorldEntryViewData> {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetCurrentMapLocationVisual() const -> std::optional<SagaMapLocationVisual> {
  NOT_BUILT();
  return {};
}

auto SagaMapService::GetSpaButton(int spaId) const -> Ref<SagaMapSpaView> {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetUnlockLevelPremiumManager(bool checkPurchasable) const {
  NOT_BUILT();
  return {};
}

int SagaMapService::GetUnlockLevelForWinTypeGoal(WinType winType) const {
  NOT_BUILT();
  return {};
}

auto SagaMapService::AtCurrentSubLevel(int location, int level) const -> LevelInfoData {
  NOT_BUILT();
  return {};
}

auto SagaMapService::OpenKeyLevels(int location) const -> std::vector<LevelInfoData> {
  NOT_BUILT();
  return {};
}

void SagaMapService::RecountClaimedChests() { NOT_BUILT(); }

void SagaMapService::LowerUnearnedMap() { NOT_BUILT(); }
