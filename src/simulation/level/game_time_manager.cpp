/*
 * Runs the level clock on the TimeState held in G::gameState; the manager has no fields of its
 * own. DoStart leaves the clock halted, StartLevelTimer replaces the whole state and sets it
 * counting, DoTick advances it and raises the signals, and LevelEnd pauses the game and stops the
 * count. Pausing and counting are separate switches, and DoTick needs both in its favour.
 */
#include "simulation/level/game_time_manager.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/frame.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "ui/hub/ui_root.h"

namespace {

TimeState& Clock() { return G::gameState->TimeState; }

float DesignedLimit() { return G::levelDataService->GetLevelTimeLimit(G::levelDataStorage->LevelInfo); }

void CountDown(float& remaining, float seconds) { remaining = std::max(0.0f, remaining - seconds); }

}  // namespace

void GameTimeManager::DoStart() {
  TimeState& state = Clock();
  state.TimeRanOut = false;
  state.HasStarted = false;
  state.LevelTimer = 0;
  // A restarted level never reached LevelEnd, and must not count while its intro shows.
  state.IncrementLevelTimer = false;
  // AddTimeScale can bring the scale down to 0, which would carry over into this level; a positive
  // scale is kept.
  if (Frame::TimeScale() <= 0) Frame::SetTimeScale(1);
}

void GameTimeManager::DoTick(float dtSec) {
  TimeState& state = Clock();
  if (state.GamePaused || !state.IncrementLevelTimer) return;
  if (G::gameState->TutorialState.FreezeTimer || G::uiRoot->vipUnlockedPopup.IsOpen()) return;

  state.LevelTimer += dtSec;
  CountDown(state.LevelFreezeTime, dtSec);
  CountDown(G::levelDataStorage->patienceDecayBlockTimer, dtSec);

  const float limit = DesignedLimit();
  // The timer runs on through a freeze, and the limit moves back instead: 60 designed, 10 extra
  // and 5 frozen seconds end the level at 75.
  if (limit > 0 && limit + state.ExtraLevelTime + state.LevelFreezeAddedTime <= state.LevelTimer) {
    state.TimeRanOut = true;
    F::TimeRanOut();
  }
  F::UpdateTime(state.LevelTimer, state.LevelFreezeTime);
}

// Clears the pause kind too: the last level's end leaves Regular behind, under which a new level's lesson pause could
// be lifted by the pause menu and the clock would run through the lesson.
void GameTimeManager::StartLevelTimer() {
  // Fields not named here fall back to their defaults, so extra and frozen time from the last
  // level go too.
  Clock() = {.IncrementLevelTimer = true, .LevelMaxTime = DesignedLimit(), .HasStarted = true};
}

void GameTimeManager::LevelEnd() {
  PauseGameAction(true, PauseType::Regular);
  TimeState& state = Clock();
  // A second call finds the flag already false and keeps the first end time.
  if (std::exchange(state.IncrementLevelTimer, false)) state.LevelEndTime = state.LevelTimer;
}

void GameTimeManager::PauseGameAction(bool gamePaused, PauseType type) {
  TimeState& state = Clock();
  // A pause requested while one stands changes nothing, not even its kind.
  if (state.GamePaused == gamePaused) return;
  if (gamePaused) {
    if (state.PauseType == PauseType::None) state.PauseType = type;
  } else {
    if (state.PauseType == PauseType::Tutorial && type != PauseType::Tutorial) return;
    state.PauseType = PauseType::None;
  }
  state.GamePaused = gamePaused;
  F::GamePaused(gamePaused);
}

void GameTimeManager::SetIncrementTime(bool active) { Clock().IncrementLevelTimer = active; }

void GameTimeManager::AddFreezeTimeDuration(float duration) {
  TimeState& state = Clock();
  state.LevelFreezeTime += duration;
  // DoTick runs LevelFreezeTime down but not this sum, which the limit needs in full.
  state.LevelFreezeAddedTime += duration;
  F::FreezeTimeAdded(state.LevelFreezeAddedTime, state.LevelFreezeTime);
}

float GameTimeManager::GetTimeRemaining() const {
  const TimeState& state = Clock();
  if (!state.IncrementLevelTimer) return -1;
  return state.LevelMaxTime - state.LevelTimer + state.LevelFreezeAddedTime + state.ExtraLevelTime;
}

void GameTimeManager::AddTimeScale(float value) { Frame::SetTimeScale(std::max(0.0f, Frame::TimeScale() + value)); }
