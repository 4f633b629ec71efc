// Remote settings of the endless level: its waves, and what its generic tasks and items are at each spa.
#pragma once

#include "data/config/live_event_config.h"

struct EndlessLevelMappingData {
  std::string nameSource;
  std::string nameResult;
  FIELDS(nameSource, nameResult)
};

struct EndlessLevelTaskMappingWrapper {
  std::vector<EndlessLevelMappingData> taskMappingDatas;
  std::vector<EndlessLevelMappingData> itemMappingDatas;
  FIELDS(taskMappingDatas, itemMappingDatas)
};

struct EndlessLevelConfig {
  int32_t unlockLevel = 41;                // Highest unlocked level that unlocks the endless level.
  int64_t minDurationToJoinInSec = 86400;  // The event is joined only while more than this many seconds remain.
  float minDurationToShowReminderSec = 259200.0f;
  float adjustmentPercentageCashEarned = 75.0f;  // Cash earned in the endless level counts at this percentage.
  float adjustmentPercentageStationSpeed = 100.0f;
  std::vector<int32_t> spawnCap = {3, 4, 4, 5, 5, 6, 6, 6};                  // Customers present at once, by wave.
  int32_t minSpawn = 2;                                                      // Fewest customers kept present.
  std::vector<int32_t> waveSpawnNumber = {3, 4, 4, 5, 5, 6, 6, 6};           // Customers in a wave, by its difficulty.
  std::vector<int32_t> spawnIntervalSecBetweenWave = {5, 5, 5, 5, 5, 5, 5};  // By wave.
  std::vector<EndlessLevelTaskMappingWrapper> mappingDatas;                  // By spa id.
  LOMilestoneConfig milestoneConfig;
  FIELDS(unlockLevel, minDurationToJoinInSec, minDurationToShowReminderSec, adjustmentPercentageCashEarned,
         adjustmentPercentageStationSpeed, spawnCap, minSpawn, waveSpawnNumber, spawnIntervalSecBetweenWave,
         mappingDatas, milestoneConfig)

  static EndlessLevelConfig GetDefault();
  // Waves go on for ever, so past the end of its list each answers with the last entry.
  int SpawnCapOfWave(int wave) const;
  int SpawnNumberOfDifficulty(int difficulty) const;
  int SpawnIntervalAfterWave(int wave) const;
};
