// Moves the player's difficulty rating after each level, by how many of the possible likes were missed.
#pragma once

#include "data/db/spawn_rows.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/level_difficulty.h"

class LevelDifficultyService {
 public:
  static constexpr int64_t MinDifficultyRating = 0;
  static constexpr int64_t MaxDifficultyRating = 100;

  void OnLevelEnded(LevelInfoData levelInfo, bool levelPassed) { AdjustDifficulty(levelInfo, levelPassed); }
  void AdjustDifficulty(LevelInfoData levelInfo, bool levelPassed);
  int GetDifficultyAdjustment(const std::vector<CustomerSpawnConfig>& spawnConfigCustomers, LevelDifficulty difficulty,
                              bool levelPassed) const;

  int GetMaxPossibleLikes(const std::vector<CustomerSpawnConfig>& spawnConfigCustomers) const;
  int GetMaxPossibleLikes(LevelInfoData levelInfo) const;
};
