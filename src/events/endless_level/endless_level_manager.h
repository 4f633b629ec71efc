// The endless level event: enrolment while the schedule runs it, the random spa it is played at, the customer waves and
// name maps that the customer factory uses, the scaled cash and station times, and the milestone chests.
#pragma once

#include <map>

#include "commerce/currency/player_currency_container.h"
#include "data/db/level_rows.h"
#include "engine/core/task.h"
#include "events/endless_level/endless_level_wave.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/level_data.h"
#include "simulation/level_events/level_event.h"

struct CurrencyDisplayData;
struct EndlessLevelConfig;
struct EndlessLevelData;

// Why the teaser opens: the event has begun, or the player is reminded of it.
ENUM(EndlessLevelTeaserOpenReason, None, EventStart, Reminder);

class EndlessLevelManager {
 public:
  // Tasks and items that are the same in every spa, and that are never mapped.
  static const std::vector<std::string> EXCLUDE_FROM_MAPPING_CHECKING;

  void OnPlayerDataLoaded();
  void DoInitialized();
  // Checks once a second whether the event the player is in has ended, in a quiet lobby only.
  void DoUpdate(float dtSec);
  // Enrols the player when the schedule runs an event that can still be joined.
  Task<> CheckEndlessLevelEvent();
  bool IsEventEnded() const;
  void OnEventEnded();
  // For the developer menu: the progress goes, the event's times stay.
  void ResetData();
  // Does nothing once the event has left the schedule.
  Task<> LoadLevel(bool loadIconBundle);
  void OnLevelEnded() { showParticleLobby = true; }
  std::shared_ptr<const LevelDB> GetLevelData(Ref<LevelData>* levelData = nullptr) const;
  std::optional<std::vector<Ref<LevelEvent>>> GetLevelActions() const;
  TimeSpan GetTimeRemaining() const;
  DateTime GetExpireTime() const;
  bool IsUnlocked() const;
  bool CanShowTeaserPopup(EndlessLevelTeaserOpenReason& openReason) const;
  void RandomizeCurrentLocation();
  std::map<int32_t, EndlessLevelCustomerSpawnWaveData> GetEndlessLevelCustomerSpawnDict() const;
  bool IsValidCustomerSpawnConfig(const CustomerSpawnConfig& config) const;
  std::vector<CustomerTask> ConvertTaskByMapping(const std::vector<CustomerTask>& tasks) const;
  LevelInfoData GetLevelInfoData() const;
  LevelInfoData GetLevelInfoDataForDisplayReward() const { return {}; }
  int GetAdjustedCashEarned(int cashEarned) const;
  float GetAdjustedStationSpeed(float seconds) const;

  // A milestone index below 0 stands for the current one.
  bool IsMilestoneReached() const;
  int GetMilestoneReachedCount() const;
  int GetCurrentMilestonePoint() const;
  int GetCurrentMilestoneIndex() const;
  // 0 once every milestone is reached.
  int GetMilestoneRequiredPoint(int milestoneIndex) const;
  // The share of a milestone's own stretch that the points fill, before or after the last run's points.
  float GetMilestoneProgress(int milestoneIndex, bool usePrevPoint) const;
  void AddMilestonePoints(int points);
  void UpdateLastMilestonePoint();
  bool MilestonePointHasUpdated(int& difference) const;
  void AdvanceMilestone();
  std::vector<PlayerCurrency> GetCurrentMilestoneRewards(int milestoneIndex) const;
  // Deposits every milestone that the points have reached; the chest shows the last one's look.
  void ClaimMilestoneReward(std::vector<PlayerCurrencyContainer>& rewardContainers,
                            std::vector<PlayerCurrency>& furnitureRewards, std::vector<PlayerCurrency>& finalRewards,
                            int& visualIndex);
  Task<> ClaimMilestoneRewardFlow();
  std::vector<CurrencyDisplayData> GetRewardDisplayData(const std::vector<PlayerCurrency>& rewards) const;
  void IncrementLevelAttempt();
  int GetLevelAttempt() const;

  bool endlessLevelExists = false;
  bool showParticleLobby = false;

 private:
  // Looked up each time: a cloud restore replaces the save, and a new configuration the settings.
  EndlessLevelData& Data() const;
  const EndlessLevelConfig& Config() const;
  int MilestoneIndex(int milestoneIndex) const;

  bool initialized = false;
  std::vector<std::map<std::string, std::string>> taskMappingData;
  std::vector<std::map<std::string, std::string>> itemMappingData;
  float updateBuffer = 0;
  int64_t _currentEventEndTime = 0;
};
