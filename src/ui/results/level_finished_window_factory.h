// Clones a fresh result window, the victory or the defeat one, for each level that ends.
#pragma once

#include "engine/scene/component.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/level_reward.h"

class LevelFinishedWindow;
class LevelProgress;

class LevelFinishedWindowFactory : public Component {
 public:
  using Rewards = std::vector<LevelReward>;

  void OnLevelEnded(LevelInfoData levelInfo, bool levelPassed, int starsToShow, const Rewards& rewards,
                    const Rewards& otherRewards, std::shared_ptr<LevelProgress> progress, int64_t spaPoints,
                    int64_t spaRushPoints);
  void OnTLSLevelEnded(int level, bool levelPassed, int starsToShow, const Rewards& rewards,
                       const Rewards& otherRewards, std::shared_ptr<LevelProgress> progress);
  // A level or the lobby can be loaded from windows that know nothing of the result behind them. The window goes
  // once it has hidden.
  void HideLiveWindow();
  // Reads and builds both result windows' templates now, so that a level's end only copies one.
  void BuildTemplates() const;

  OptionalRef<LevelFinishedWindow> window;  // Of the level that ended last.

 private:
  void ReplaceWindow(bool levelPassed);
  static Task<> HideThenDestroy(Ref<LevelFinishedWindow> ended);

  // By name, because a content update replaces the templates while the game runs.
  std::string victoryTemplate, defeatTemplate;
  FIELDS(window, victoryTemplate, defeatTemplate)
};
