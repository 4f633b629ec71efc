#include "simulation/level/level_event_manager.h"

#include "engine/core/not_built.h"

Task<> LevelEventManager::StartAsync(CancellationToken cancellation) {
  NOT_BUILT();
  return {};
}

Task<> LevelEventManager::StartTLSAsync(CancellationToken cancellation) {
  NOT_BUILT();
  return {};
}

void LevelEventManager::OnLevelAbandoned() { NOT_BUILT(); }

void LevelEventManager::OnDebugEndGame(bool victory, bool withMoney) { NOT_BUILT(); }

auto LevelEventManager::LevelToken() const -> CancellationToken {
  NOT_BUILT();
  return {};
}
