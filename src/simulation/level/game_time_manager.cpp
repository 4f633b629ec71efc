#include "simulation/level/game_time_manager.h"

#include "engine/core/not_built.h"

void GameTimeManager::DoStart() { NOT_BUILT(); }

void GameTimeManager::DoTick(float dtSec) { NOT_BUILT(); }

void GameTimeManager::StartLevelTimer() { NOT_BUILT(); }

void GameTimeManager::LevelEnd() { NOT_BUILT(); }

void GameTimeManager::PauseGameAction(bool gamePaused, PauseType type) { NOT_BUILT(); }

void GameTimeManager::SetIncrementTime(bool active) { NOT_BUILT(); }

void GameTimeManager::AddFreezeTimeDuration(float duration) { NOT_BUILT(); }

float GameTimeManager::GetTimeRemaining() const {
  NOT_BUILT();
  return {};
}

void GameTimeManager::AddTimeScale(float value) { NOT_BUILT(); }
