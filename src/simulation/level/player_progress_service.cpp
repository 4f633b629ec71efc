#include "simulation/level/player_progress_service.h"

#include "engine/core/not_built.h"

void PlayerProgressService::OnLevelCompleted(bool levelPassed, const std::vector<PlayerCurrency>& rewards) {
  NOT_BUILT();
}

void PlayerProgressService::OnTLSLevelCompleted(bool levelPassed) { NOT_BUILT(); }

void PlayerProgressService::OnLevelEnded(int starsToShow, bool levelPassed) { NOT_BUILT(); }
