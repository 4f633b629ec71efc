// The customers of one wave of the endless level.
#pragma once

#include "data/db/spawn_rows.h"

struct EndlessLevelCustomerSpawnData {
  int32_t spawnIndex = 0;  // In the level's spawn list.
  CustomerSpawnConfig spawnConfig;
};

struct EndlessLevelCustomerSpawnWaveData {
  int64_t difficulty = 0;
  int32_t waveSpawnNumber = 0;
  std::vector<EndlessLevelCustomerSpawnData> spawnDatas;
};
