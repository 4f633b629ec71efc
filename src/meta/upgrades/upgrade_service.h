// The stations' upgrade levels: what they are, what they do to a station, what they cost and which to recommend.
// A level belongs to one group of one task of a station at one location. TLS is the time-limited spa.
#pragma once

#include <functional>

#include "data/db/station_rows.h"
#include "meta/saga/level_info_data.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_entry_view_data.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_upgrade.h"

class LevelDataStorage;
struct StationUpgradeInfo;
struct WinCondition;

// What a player suffers who enters a level with too few upgrades.
ENUM(DebuffType, None, AllStationDuration, CustomerSpeed, PlayerSpeed, CustomerPatience, CustomerInterval);

class UpgradeService {
 public:
  using UpgradeList = std::vector<StationUpgradeAddress>;

  // Players with more gems than this are reminded of upgrades that they could exchange gems for.
  static constexpr int MIN_GEM_UPGRADE_NOTIF = 9999;
  static constexpr int kMaxVisualLevel = 2;

  // --- Keeping the saved levels in step with the design
  void OnPlayerDataLoaded() { TrySetDefaultTaskValues(); }
  void TrySetDefaultTaskValues();
  void DefaultTaskUpgradeValues(StationType stationType, std::vector<TaskUpgrade>& buffer) const;
  void ValidateStationUpgrades(StationUpgrade& upgrades) const;
  void ValidateStationUpgrades_TLS(StationUpgrade& upgrades) const;
  void ValidateStationUpgrade_TLS(const std::vector<StationType>& tlsStationTypes);
  void ResetTLSStationUpgradeLevel();

  // --- Tasks. With checkUpgrades, only those that have something to buy at the location.
  std::vector<StationTaskType> GetAllStationTasks(int location, StationType stationType, bool checkUpgrades,
                                                  bool isTLS) const;
  static StationTaskType GetStationBaseTask(StationType type);
  StationTaskType GetStationBaseTaskByLocation(int location, StationType type, bool isTLS) const;

  // --- Saved levels. The pointers lead into the save, so do not keep them; null when there is no such record.
  StationUpgrade* GetStationUpgrades(StationType station) const;
  GroupData* GetStationGroupUpgrade(int location, StationType stationType, StationTaskType task, int groupId,
                                    bool isTLS) const;
  // Or else the nearest group below it.
  GroupData* GetStationGroupUpgradeOrClosest(LevelInfoData levelInfo, StationType stationType, StationTaskType task,
                                             int groupId) const;
  int GetCurrentUpgradeStationLevel(int location, StationType station, StationTaskType task, int groupId,
                                    bool isTLS) const;

  // --- Event levels that follow the event's progress instead of being bought
  int GetTlsStationUpgradeLevel(int tlsLevel, StationType station, StationTaskType task, int groupId,
                                bool& showUpgradeAnimation) const;
  void ResetUpgradeStation_TLS(int tlsLevel, const std::vector<StationType>& tlsStationTypes);
  void AutoUpgradeStation_TLS(StationType station, StationTaskType task, int groupId);

  // --- What the levels do. The records passed in normally start as StationUpgradeInfo::Empty().
  static void AddDataToStationUpgradeInfo(const StationUpgradeData& data, StationUpgradeInfo& upgradeInfo, bool addAll);
  void GetTaskStationUpgradeInfo(int location, StationType type, StationTaskType taskType,
                                 StationUpgradeInfo& upgradeInfo) const;
  void GetTaskStationUpgradeInfo_TLS(StationType type, StationTaskType taskType, StationUpgradeInfo& upgradeInfo) const;
  void GetStationUpgradeInfoFromItem(int location, ItemType type, StationUpgradeInfo& upgradeInfo) const;
  // One for each of the station's tasks.
  std::vector<StationUpgradeInfo> GetStationUpgradeInfos(int location, StationType type) const;
  std::vector<StationUpgradeInfo> GetStationUpgradeInfos_TLS(StationType type) const;
  void GetTaskStationUpgradeInfoCurrentBaseAndMax(int location, StationType type, StationTaskType taskType,
                                                  StationUpgradeInfo& upgradeInfo, StationUpgradeInfo& baseInfo,
                                                  StationUpgradeInfo& maxInfo) const;
  void GetTaskStationUpgradeInfoCurrentBaseAndMax_TLS(StationType type, StationTaskType taskType,
                                                      StationUpgradeInfo& upgradeInfo, StationUpgradeInfo& baseInfo,
                                                      StationUpgradeInfo& maxInfo) const;
  int GetStationCount(StationType station, int location, int level) const;
  int GetStationCount_TLS(StationType station) const;
  std::optional<int> TryStationCountOverride(int location, int level, StationType type) const;
  std::optional<StationOverrideDB> TryGetStationOverrideConfig(int location, int level, StationType type) const;
  int GetStationVisualLevel(LevelInfoData levelInfo, StationType station) const;
  int GetStationVisualLevel(StationType station, const LevelDataStorage& levelData) const;
  int GetStationVisualLevel_TLS(StationType station, const LevelDataStorage& levelData) const;
  int GetStationVisualLevel_TLS(int tlsLevel, StationType stationType, StationTaskType task, int groupId) const;
  int GetStationVisualLevel_TLS(int tlsLevel, StationType stationType) const;
  static int StationVisualMax(int level, StationType = {}) { return std::min(level, kMaxVisualLevel); }

  // --- Buying. A player who cannot pay is offered the exchange or the shop, unless this is the retry (recursive).
  // purchaseSuccess goes to the open window, which tells it whether the group is now at its highest level.
  bool TryUpgradeStation(int currentLocation, bool isRecomended, StationType station, StationTaskType task, int groupId,
                         std::function<void(bool)> purchaseSuccess, OpenedFrom openedFrom, bool recursive = false,
                         bool isBulkUpgrade = false);
  void UpgradeStationFromList(UpgradeList upgradeDataList, std::function<void(const UpgradeList&)> purchaseSuccess,
                              OpenedFrom openedFrom);
  int64_t GetUpgradeListPriceCoinsTotal(const UpgradeList& upgradeDataList, bool isTLS) const;

  // --- What the player can afford
  bool CanAffordUpgrades(int canAffordCount, int location, bool withExchange, int minGem) const;
  bool CanAffordUpgrades_TLS(int canAffordCount, bool withExchange, int minGem) const;
  bool CanAffordCurrentRecommendedUpgrade(int location) const;
  // The steps that the coins cover, in the design's order of priority.
  UpgradeList GetAffordableUpgradeList(int location, bool isTLS) const;
  bool IsUpgradePurchased(const StationUpgradeConfig& upgradeConfig, bool isTLS) const;
  bool IsAnyStationUpgradeNeeded(int location) const;

  // --- The upgrade screens. focus is the position of the entry to scroll to.
  void FillStationUpgradeEntryViews(UpgradeEntries& viewDatas, int& focus, int location, bool isTLS) const;
  std::shared_ptr<UpgradeEntryViewData> GetUpgradeEntryViewData(const StationUpgradeAddress& upgradeAddress,
                                                                bool isTLS) const;
  static std::vector<StatsViewData> GetUpgradeStatsView(const StationUpgradeInfo& currentData,
                                                        const std::vector<StationUpgradeData>& currentUpgrades,
                                                        const StationUpgradeInfo& maxData);
  static StatsType GetStatsType(const StationUpgradeData& upgradeData);
  bool HasUpgradableStations(int location) const;

  // --- The upgrade index, which a level compares with its target, and the price of falling short
  int GetUpgradeIndex(int locationId) const;
  int GetUpgradeIndex_TLS() const;
  float GetDebuffModifierValue(DebuffType type) const;

  // --- The upgrade-now prompt
  void OnLevelEnded(LevelInfoData levelInfo, bool levelPassed);
  bool IsUpgradeNowNotificationActive(LevelInfoData levelInfoData) const;

  // --- Money goals that grow with the stations' prices
  void SetLevelDynamicTarget(LevelInfoData levelInfoData);
  // The level's target as its windows show it: the one worked out as its window first opened, or until then the one
  // that would be worked out now, which works out nothing.
  int DynamicTargetOf(LevelInfoData levelInfoData) const;
  int CalculateLevelMaxTarget(LevelInfoData levelInfoData, int customersForCalculation) const;

  LevelInfoData forceAdvertiseUpgradeOnLevel;        // The level whose pre-level window shows the prompt.
  std::vector<LevelInfoData> currentSessionUpgrade;  // The levels at which something was bought in this run.

 private:
  void SilencePrompt();
  int TargetWorkedOutNow(LevelInfoData levelInfoData, const WinCondition& condition) const;

  int _showUpgradeNowNotifWinStreak = 0;
};
