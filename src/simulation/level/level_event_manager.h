// Runs a level: plays its script, raises the ready signal, waits for the end and has the result paid out.
#pragma once

#include "engine/core/task.h"

class IEventController;
class LevelEvent;

class LevelEventManager {
 public:
  // Either one ends the run before it.
  Task<> StartAsync(CancellationToken cancellation);
  Task<> StartTLSAsync(CancellationToken cancellation);
  // Ends the run without a result.
  void OnLevelAbandoned();
  void OnDebugEndGame(bool victory, bool withMoney);

  // Fires when the level being played is done, abandoned, restarted or left: for whatever must not outlive it.
  CancellationToken LevelToken() const;

  Ref<IEventController> currentController;  // Stays on the last one when the script has ended.
  bool isRunningTutorial = false;           // The script is playing.
  bool hasFtue = false;                     // This run plays a script.
};
