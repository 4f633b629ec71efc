#include "events/endless_level/endless_level_manager.h"

#include "engine/core/not_built.h"

Task<> EndlessLevelManager::CheckEndlessLevelEvent() {
  NOT_BUILT();
  return {};
}
