// Runs a level: plays its script, raises the ready signal, waits for the end and has the result paid out.
#pragma once

#include "engine/core/task.h"
#include "simulation/level/level_reward.h"

class IEventController;
class LevelEvent;
enum class TutorialType : int32_t;

class LevelEventManager {
 public:
  // Either one ends the run before it.
  Task<> StartAsync(CancellationToken cancellation);
  Task<> StartTLSAsync(CancellationToken cancellation);
  // The player has left the level: its script stops, and its run ends without a result.
  void OnLevelAbandoned();
  void OnDebugEndGame(bool victory, bool withMoney);

  // The result lines of the level being played, and into actualRewardCurrencies what is really paid.
  std::vector<LevelReward> CalculateDisplayRewards(std::vector<PlayerCurrency>& actualRewardCurrencies,
                                                   bool victory) const;
  std::vector<LevelReward> GetOtherRewards(std::vector<PlayerCurrency>& actualRewards, bool victory) const;

  // Fires when the level being played is done, abandoned, restarted or left: for whatever must not outlive it.
  CancellationToken LevelToken() const;

  Ref<IEventController> currentController;  // Stays on the last one when the script has ended.
  bool isRunningTutorial = false;           // The script is playing.
  bool hasFtue = false;                     // This run plays a script.

 private:
  using Script = std::vector<Ref<LevelEvent>>;

  // Answers the token of the new run.
  CancellationToken BeginRun(CancellationToken cancellation);
  // A restart keeps the stage, so a run that is not ended would wake at the end of the next level and pay it out.
  void EndRun();
  // Passes over what is left of the script once the level is lost, quit or left. The ready signal has been raised
  // once, unless the level was quit or left.
  Task<> PlayScript(Script script, CancellationToken run, std::function<Task<>()> afterEachEvent = {});
  void StartTutorial(TutorialType type) const;

  CancellationSource runSource_;
  int64_t runsBegun_ = 0;
  CancellationSource linkedTokenSource;  // Stops the script alone.
  bool debugEndGame = false;             // The debug end pays the level out instead of the run.
};
