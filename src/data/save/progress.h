// The player's saved place in the saga, with station upgrades and play history.
#pragma once

#include "simulation/stations/station_upgrade.h"

struct LevelPlayedStats {
  std::vector<int32_t> FirstPlayBoosters;  // Boost values.
  FIELDS(FirstPlayBoosters)
};

struct LevelPlayedHistory {
  int32_t location = 0;
  int32_t level = 0;
  int32_t subLevel = 0;
  bool levelPassed = false;
  int32_t starAmount = 0;
  int64_t timestamp = 0;  // Unix seconds.
  bool isTLSLevel = false;
  FIELDS(location, level, subLevel, levelPassed, starAmount, timestamp, isTLSLevel)
};

struct Progress {
  int32_t Stars = 0;
  int32_t MaxUnlockedLevel = 1;
  int64_t EnergyRefillStartTime = 0;            // Unix seconds; 0 while no refill runs.
  std::vector<StationUpgrade> StationUpgrades;  // By StationType.
  int64_t DifficultyRating = 50;
  int32_t MaxUnlockedLocation = 0;
  int32_t CurrentLevelAttempts = 0;
  bool LifeAtStake = false;
  bool UpgradedOnce = false;
  bool TutorialUpgradeNowTooltipFlowCompleted = false;
  int32_t LatestLevelTutorialCompleted = -1;  // A level index.
  std::vector<uint8_t> Levels;                // Sub-levels done, by level index.
  std::vector<int32_t> Attempts;              // By level index.
  std::vector<int32_t> Targets;               // Dynamic goals, by level index.
  std::vector<int32_t> FailedBoosters;        // By level index.
  int32_t SagaChestClaimedId = 0;
  int32_t SageLocationClaimedId = 1;
  int32_t SageUnlockedMapId = 1;
  std::vector<int64_t> MapCash;                      // By map id - 1.
  std::vector<::LevelPlayedStats> LevelPlayedStats;  // By level index.
  int32_t SagaBoxClaimedId = 0;
  std::vector<int32_t> LevelCounts;                      // Levels per location when the arrays above were laid out.
  std::vector<LevelPlayedHistory> LevelPlayedHistories;  // Newest last.
  FIELDS(Stars, MaxUnlockedLevel, EnergyRefillStartTime, StationUpgrades, DifficultyRating, MaxUnlockedLocation,
         CurrentLevelAttempts, LifeAtStake, UpgradedOnce, TutorialUpgradeNowTooltipFlowCompleted,
         LatestLevelTutorialCompleted, Levels, Attempts, Targets, FailedBoosters, SagaChestClaimedId,
         SageLocationClaimedId, SageUnlockedMapId, MapCash, LevelPlayedStats, SagaBoxClaimedId, LevelCounts,
         LevelPlayedHistories)

  void VerifyAllStationsPresent();
  // Takes over the levels, upgrades and cash of a newer record.
  void MergeWithOtherData(const Progress& other);
};
