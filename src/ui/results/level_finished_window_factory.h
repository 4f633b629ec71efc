// Makes the result window.
#pragma once

#include "engine/scene/component.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/level_reward.h"

class LevelProgress;

class LevelFinishedWindowFactory : public Component {
 public:
  void HideLiveWindow() { NOT_BUILT(); }
  void OnLevelEnded(LevelInfoData levelInfo, bool levelPassed, int starsToShow, std::vector<LevelReward> rewards,
                    std::vector<LevelReward> otherRewards, std::shared_ptr<LevelProgress> progress, int64_t spaPoints,
                    int64_t spaRushPoints) {
    NOT_BUILT();
  }
  void OnTLSLevelEnded(int level, bool levelPassed, int starsToShow, std::vector<LevelReward> rewards,
                       std::vector<LevelReward> otherRewards, std::shared_ptr<LevelProgress> progress) {
    NOT_BUILT();
  }
};
