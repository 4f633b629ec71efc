#include "meta/upgrades/upgrade_service.h"

#include "meta/upgrades/station_upgrade_info.h"

#include "engine/core/not_built.h"

void UpgradeService::TrySetDefaultTaskValues() { NOT_BUILT(); }

void UpgradeService::DefaultTaskUpgradeValues(StationType stationType, std::vector<TaskUpgrade>& buffer) const {
  NOT_BUILT();
}

void UpgradeService::ValidateStationUpgrades(StationUpgrade& upgrades) const { NOT_BUILT(); }

void UpgradeService::ValidateStationUpgrades_TLS(StationUpgrade& upgrades) const { NOT_BUILT(); }

void UpgradeService::ValidateStationUpgrade_TLS(const std::vector<StationType>& tlsStationTypes) { NOT_BUILT(); }

void UpgradeService::ResetTLSStationUpgradeLevel() { NOT_BUILT(); }

auto UpgradeService::GetAllStationTasks(int location, StationType stationType, bool checkUpgrades, bool isTLS) const
    -> std::vector<StationTaskType> {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetStationBaseTask(StationType type) -> StationTaskType {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetStationBaseTaskByLocation(int location, StationType type, bool isTLS) const -> StationTaskType {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetStationUpgrades(StationType station) const -> StationUpgrade* {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetStationGroupUpgrade(int location, StationType stationType, StationTaskType task, int groupId,
                                            bool isTLS) const -> GroupData* {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetStationGroupUpgradeOrClosest(LevelInfoData levelInfo, StationType stationType,
                                                     StationTaskType task, int groupId) const -> GroupData* {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetCurrentUpgradeStationLevel(int location, StationType station, StationTaskType task, int groupId,
                                                  bool isTLS) const {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetTlsStationUpgradeLevel(int tlsLevel, StationType station, StationTaskType task, int groupId,
                                              bool& showUpgradeAnimation) const {
  NOT_BUILT();
  return {};
}

void UpgradeService::ResetUpgradeStation_TLS(int tlsLevel, const std::vector<StationType>& tlsStationTypes) {
  NOT_BUILT();
}

void UpgradeService::AutoUpgradeStation_TLS(StationType station, StationTaskType task, int groupId) { NOT_BUILT(); }

void UpgradeService::AddDataToStationUpgradeInfo(const StationUpgradeData& data, StationUpgradeInfo& upgradeInfo,
                                                 bool addAll) {
  NOT_BUILT();
}

void UpgradeService::GetTaskStationUpgradeInfo(int location, StationType type, StationTaskType taskType,
                                               StationUpgradeInfo& upgradeInfo) const {
  NOT_BUILT();
}

void UpgradeService::GetTaskStationUpgradeInfo_TLS(StationType type, StationTaskType taskType,
                                                   StationUpgradeInfo& upgradeInfo) const {
  NOT_BUILT();
}

void UpgradeService::GetStationUpgradeInfoFromItem(int location, ItemType type, StationUpgradeInfo& upgradeInfo) const {
  NOT_BUILT();
}

auto UpgradeService::GetStationUpgradeInfos(int location, StationType type) const -> std::vector<StationUpgradeInfo> {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetStationUpgradeInfos_TLS(StationType type) const -> std::vector<StationUpgradeInfo> {
  NOT_BUILT();
  return {};
}

void UpgradeService::GetTaskStationUpgradeInfoCurrentBaseAndMax(int location, StationType type,
                                                                StationTaskType taskType,
                                                                StationUpgradeInfo& upgradeInfo,
                                                                StationUpgradeInfo& baseInfo,
                                                                StationUpgradeInfo& maxInfo) const {
  NOT_BUILT();
}

void UpgradeService::GetTaskStationUpgradeInfoCurrentBaseAndMax_TLS(StationType type, StationTaskType taskType,
                                                                    StationUpgradeInfo& upgradeInfo,
                                                                    StationUpgradeInfo& baseInfo,
                                                                    StationUpgradeInfo& maxInfo) const {
  NOT_BUILT();
}

int UpgradeService::GetStationCount(StationType station, int location, int level) const {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetStationCount_TLS(StationType station) const {
  NOT_BUILT();
  return {};
}

auto UpgradeService::TryStationCountOverride(int location, int level, StationType type) const -> std::optional<int> {
  NOT_BUILT();
  return {};
}

auto UpgradeService::TryGetStationOverrideConfig(int location, int level, StationType type) const
    -> std::optional<StationOverrideDB> {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetStationVisualLevel(LevelInfoData levelInfo, StationType station) const {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetStationVisualLevel(StationType station, const LevelDataStorage& levelData) const {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetStationVisualLevel_TLS(StationType station, const LevelDataStorage& levelData) const {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetStationVisualLevel_TLS(int tlsLevel, StationType stationType, StationTaskType task,
                                              int groupId) const {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetStationVisualLevel_TLS(int tlsLevel, StationType stationType) const {
  NOT_BUILT();
  return {};
}

bool UpgradeService::TryUpgradeStation(int currentLocation, bool isRecomended, StationType station,
                                       StationTaskType task, int groupId, std::function<void(bool)> purchaseSuccess,
                                       OpenedFrom openedFrom, bool recursive, bool isBulkUpgrade) {
  NOT_BUILT();
  return {};
}

void UpgradeService::UpgradeStationFromList(UpgradeList upgradeDataList,
                                            std::function<void(const UpgradeList&)> purchaseSuccess,
                                            OpenedFrom openedFrom) {
  NOT_BUILT();
}

int64_t UpgradeService::GetUpgradeListPriceCoinsTotal(const UpgradeList& upgradeDataList, bool isTLS) const {
  NOT_BUILT();
  return {};
}

bool UpgradeService::CanAffordUpgrades(int canAffordCount, int location, bool withExchange, int minGem) const {
  NOT_BUILT();
  return {};
}

bool UpgradeService::CanAffordUpgrades_TLS(int canAffordCount, bool withExchange, int minGem) const {
  NOT_BUILT();
  return {};
}

bool UpgradeService::CanAffordCurrentRecommendedUpgrade(int location) const {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetAffordableUpgradeList(int location, bool isTLS) const -> UpgradeList {
  NOT_BUILT();
  return {};
}

bool UpgradeService::IsUpgradePurchased(const StationUpgradeConfig& upgradeConfig, bool isTLS) const {
  NOT_BUILT();
  return {};
}

bool UpgradeService::IsAnyStationUpgradeNeeded(int location) const {
  NOT_BUILT();
  return {};
}

void UpgradeService::FillStationUpgradeEntryViews(UpgradeEntries& viewDatas, int& focus, int location,
                                                  bool isTLS) const {
  NOT_BUILT();
}

auto UpgradeService::GetUpgradeEntryViewData(const StationUpgradeAddress& upgradeAddress, bool isTLS) const
    -> std::shared_ptr<UpgradeEntryViewData> {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetUpgradeStatsView(const StationUpgradeInfo& currentData,
                                         const std::vector<StationUpgradeData>& currentUpgrades,
                                         const StationUpgradeInfo& maxData) -> std::vector<StatsViewData> {
  NOT_BUILT();
  return {};
}

auto UpgradeService::GetStatsType(const StationUpgradeData& upgradeData) -> StatsType {
  NOT_BUILT();
  return {};
}

bool UpgradeService::HasUpgradableStations(int location) const {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetUpgradeIndex(int locationId) const {
  NOT_BUILT();
  return {};
}

int UpgradeService::GetUpgradeIndex_TLS() const {
  NOT_BUILT();
  return {};
}

float UpgradeService::GetDebuffModifierValue(DebuffType type) const {
  NOT_BUILT();
  return {};
}

void UpgradeService::OnLevelEnded(LevelInfoData levelInfo, bool levelPassed) { NOT_BUILT(); }

bool UpgradeService::IsUpgradeNowNotificationActive(LevelInfoData levelInfoData) const {
  NOT_BUILT();
  return {};
}

void UpgradeService::SetLevelDynamicTarget(LevelInfoData levelInfoData) { NOT_BUILT(); }

int UpgradeService::CalculateLevelMaxTarget(LevelInfoData levelInfoData, int customersForCalculation) const {
  NOT_BUILT();
  return {};
}

void UpgradeService::SilencePrompt() { NOT_BUILT(); }
