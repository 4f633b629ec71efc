#include "events/time_limited_spa/time_limited_spa_manager.h"

#include "engine/core/not_built.h"

Task<> TimeLimitedSpaManager::CheckTimeLimitedSpaEvent() {
  NOT_BUILT();
  return {};
}
