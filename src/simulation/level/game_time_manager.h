// The level clock: counts play time, enforces the time limit, and pauses the simulation.
#pragma once

#include "simulation/level/time_state.h"

class GameTimeManager {
 public:
  using PauseType = ::PauseType;

  void DoStart();
  void DoTick(float dtSec);
  void StartLevelTimer();
  void LevelEnd();

  // Only a tutorial lifts a tutorial's pause, and it may lift any other too.
  void PauseGameAction(bool gamePaused, PauseType type);
  void SetIncrementTime(bool active);
  void AddFreezeTimeDuration(float duration);
  // -1 while the clock is not counting.
  float GetTimeRemaining() const;
  void AddTimeScale(float value);
};
