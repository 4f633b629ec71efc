#include "simulation/level/level_reward.h"

#include "engine/core/not_built.h"

auto CalculateDisplayRewards(bool victory) -> LevelPayout {
  NOT_BUILT();
  return {};
}

auto GetOtherRewards(bool victory) -> LevelPayout {
  NOT_BUILT();
  return {};
}
