// The endless level event.
#pragma once

#include "data/db/level_rows.h"
#include "engine/core/task.h"
#include "events/endless_level/endless_level_wave.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/level_data.h"
#include "simulation/level_events/level_event.h"

class EndlessLevelManager {
 public:
  bool IsUnlocked() const {
    NOT_BUILT();
    return {};
  }
  Task<> CheckEndlessLevelEvent();
  bool IsMilestoneReached() const {
    NOT_BUILT();
    return false;
  }
  void DoInitialized() { NOT_BUILT(); }
  void DoUpdate(float dtSec) { NOT_BUILT(); }
  LevelInfoData GetLevelInfoData() const {
    NOT_BUILT();
    return {};
  }
  // The current milestone's required points for -1; 0 once every milestone is reached.
  int GetMilestoneRequiredPoint(int milestoneIndex) const {
    NOT_BUILT();
    return 0;
  }
  int GetCurrentMilestoneIndex() const {
    NOT_BUILT();
    return 0;
  }
  int GetCurrentMilestonePoint() const {
    NOT_BUILT();
    return 0;
  }
  int GetLevelAttempt() const {
    NOT_BUILT();
    return 0;
  }
  void IncrementLevelAttempt() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  float GetAdjustedStationSpeed(float seconds) const {
    NOT_BUILT();
    return {};
  }
  int GetAdjustedCashEarned(int price) const {
    NOT_BUILT();
    return {};
  }
  void AddMilestonePoints(int points) { NOT_BUILT(); }
  bool showParticleLobby = false;  // A won endless run's points wait for their flight to the lobby's badge.
  std::optional<std::vector<Ref<LevelEvent>>> GetLevelActions() const {
    NOT_BUILT();
    return {};
  }
  LevelInfoData GetLevelInfoDataForDisplayReward() const {
    NOT_BUILT();
    return {};
  }
  void OnLevelEnded() { NOT_BUILT(); }
  std::map<int32_t, EndlessLevelCustomerSpawnWaveData> GetEndlessLevelCustomerSpawnDict() const {
    NOT_BUILT();
    return {};
  }
  std::vector<CustomerTask> ConvertTaskByMapping(const std::vector<CustomerTask>& tasks) const {
    NOT_BUILT();
    return {};
  }
  std::shared_ptr<const LevelDB> GetLevelData(Ref<LevelData>* levelData = nullptr) const {
    NOT_BUILT();
    return {};
  }
};
