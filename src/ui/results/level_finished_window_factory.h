// Clones a fresh result window, the victory or the defeat one, for each level that ends. The clone is made hidden in a
// frame of the level's last act, once its outcome is known, so that the frame that shows the result only fills it.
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
  // The level has ended so, and its result opens after its act: the window is cloned, hidden, in the act's next frame.
  void PrepareWindow(bool levelPassed);

  OptionalRef<LevelFinishedWindow> window;  // Of the level that ended last.

 private:
  void ReplaceWindow(bool levelPassed);
  Task<> PrepareNextFrame(bool levelPassed, int forEnd);
  void DropPrepared();
  static Task<> HideThenDestroy(Ref<LevelFinishedWindow> ended);

  // By name, because a content update replaces the templates while the game runs.
  std::string victoryTemplate, defeatTemplate;
  FIELDS(window, victoryTemplate, defeatTemplate)

  OptionalRef<LevelFinishedWindow> prepared;  // Hidden, for a result of that outcome.
  bool preparedPassed = false;
  // Counts the ends and the leavings, so that a clone asked for before either comes too late to be made.
  int ends = 0;
};
