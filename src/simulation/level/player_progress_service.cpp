/*
 * Records the outcome of a level in the player's history and passes it on to the map, the
 * analytics and the listeners. A loss is recorded too, but the analytics, the resets and the
 * LevelCompleted signal follow only a win. Saga and TLS levels take separate paths that share
 * RecordPlay.
 */
#include "simulation/level/player_progress_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/win_condition_manager.h"

namespace {

// Adds a new entry for each play, so replays pile up rather than replace one another. A win is
// stored as 1 star, however many were shown.
void RecordPlay(bool levelPassed, bool isTLSLevel) {
  const LevelInfoData level = G::levelDataStorage->LevelInfo;
  G::userData->Progress.LevelPlayedHistories.push_back({.location = level.Location,
                                                        .level = level.Level,
                                                        .subLevel = level.SubLevel,
                                                        .levelPassed = levelPassed,
                                                        .starAmount = levelPassed ? 1 : 0,
                                                        .timestamp = G::time->NowUnixTimeStamp(),
                                                        .isTLSLevel = isTLSLevel});
}

}  // namespace

void PlayerProgressService::OnLevelCompleted(bool levelPassed, const std::vector<PlayerCurrency>& rewards) {
  // A copy, so the calls below all mean the level just played, even if the stored one changes
  // meanwhile.
  const LevelInfoData level = G::levelDataStorage->LevelInfo;
  RecordPlay(levelPassed, false);
  G::sagaMapService->OnLevelCompleted(levelPassed, level);
  if (!levelPassed) return;

  G::gameSupport->trackingHandler->TrackLevelComplete(level, rewards);
  // Reached only after a win, so a lost level keeps its count of attempts and its dynamic target.
  G::sagaMapService->ResetLevelAttemptAmount(level);
  G::sagaMapService->ResetDynamicTargetAmount(level);
  F::LevelCompleted();
}

void PlayerProgressService::OnTLSLevelCompleted(bool levelPassed) {
  RecordPlay(levelPassed, true);
  if (!levelPassed) return;

  G::timeLimitedSpaManager->OnTLSLevelWin();
  // The event's own coins are no reward to the analytics.
  G::gameSupport->trackingHandler->TrackLevelComplete(G::levelDataStorage->LevelInfo, {});
  F::LevelCompleted();
}

// Signals the stars and then clears the win condition's stats; the second argument is ignored.
void PlayerProgressService::OnLevelEnded(int starsToShow, bool) {
  F::StarsChanged(starsToShow);
  G::winConditionManager->ResetStats();
}
