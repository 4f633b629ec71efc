#include "simulation/stations/garbage_bin_station.h"

#include "engine/core/not_built.h"

void GarbageBinStation::PlayTrashItemVFX(const std::vector<ItemType>& items) { NOT_BUILT(); }

void GarbageBinStation::PauseGame(bool paused) { NOT_BUILT(); }

void GarbageBinStation::Play(Ref<ParticleSystem> effect) { NOT_BUILT(); }

auto GarbageBinStation::PlayDyeAfterSmoothie() -> Routine {
  NOT_BUILT();
  return {};
}
