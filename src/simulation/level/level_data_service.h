// Answers every question about the design of a level: of the saga, of the time-limited spa or the endless one.
#pragma once

#include "data/db/db_service.h"

class LevelEvent;

class LevelDataService {
 public:
  // --- Objective, constraints and time. A level without data has none.
  std::optional<WinCondition> GetWinCondition(LevelInfoData levelInfo) const;
  std::vector<WinConstraints> GetWinConstraints(LevelInfoData levelInfo) const;
  WinCondition GetEndlessLevelWinCondition() const;
  std::vector<WinConstraints> GetEndlessLevelWinConstraints() const;
  std::optional<WinCondition> GetTLSWinCondition(int level) const;
  std::vector<WinConstraints> GetTLSWinConstraints(int level) const;
  // Of the level being played, whichever kind it is.
  std::optional<WinCondition> CurrentWinCondition() const;
  std::vector<WinConstraints> CurrentWinConstraints() const;
  // Seconds; 0 for an untimed level.
  float GetLevelTimeLimit(LevelInfoData levelInfo) const;
  // The seconds that a video before an event level added to its limit.
  int PreLevelExtraTime() const;

  // --- Spawning. Null when there is no configuration.
  DBRow<LevelCustomerSpawnConfig> GetSpawnConfigs(LevelInfoData levelInfo, bool levelInProgress) const;
  DBRow<LevelCustomerSpawnCap> GetSpawnCapConfig(LevelInfoData levelInfo) const;
  DBRow<LevelCustomerSpawnConfig> GetTLSSpawnConfigs(int levelIndex) const;
  DBRow<LevelCustomerSpawnCap> GetTLSSpawnCapConfig(int levelIndex) const;
  DBRow<LevelCustomerSpawnConfig> GetEndlessLevelSpawnConfigs() const;
  bool HasAutoSpawnCustomers(LevelInfoData levelInfo) const;
  bool TLSHasAutoSpawnCustomers(int level, bool skipTlsFtue) const;

  // --- Difficulty and rewards
  std::optional<LevelDifficulty> GetLevelDifficulty(LevelInfoData levelInfo) const;
  LevelDifficulty GetLevelDifficulty_TLS(LevelInfoData levelInfo) const;
  std::vector<PlayerCurrency> GetLevelExtraRewards(LevelInfoData levelInfo) const;
  // What customers' payments are raised by for a player who keeps failing the level.
  std::optional<float> TryGetPityMultiplier(LevelInfoData levelInfo) const;

  std::vector<Ref<AssistantInfo>> GetAssistantInfos(LevelInfoData levelInfo) const;
  // None for a level without data, which is not the same as an empty script.
  std::optional<std::vector<Ref<LevelEvent>>> GetLevelActions(LevelInfoData levelInfo) const;
  std::string GetLevelTitle(LevelInfoData levelInfo) const;

  // --- What a script switched on
  bool HasInfinitePatience(LevelInfoData levelInfo) const;
  void ToggleInfinitePatience(bool infinite) { toggleInfinitePatience_ = infinite; }
  void RemoveInfinitePatience() { toggleInfinitePatience_ = false; }
  // Thaws the clock as well.
  void RemoveFreezePatience();
  void Reset();

 private:
  bool toggleInfinitePatience_ = false;
};
