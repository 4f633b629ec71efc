#include "events/spa_rush/lo_spa_rush_manager.h"

#include "engine/core/not_built.h"

bool LOSpaRushManager::IsLiveOpsAvailable() const {
  NOT_BUILT();
  return {};
}
