/*
 * Plays particle effects for discarded dye and smoothies, and pauses or resumes them with the
 * game. PlayTrashItemVFX chooses the effects, and each one starts through Play, which records it
 * as the one PauseGame controls.
 */
#include "simulation/stations/garbage_bin_station.h"

#include "engine/core/class_registry.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "simulation/stations/item_type.h"

REGISTER_CLASS(GarbageBinStation, Station);

void GarbageBinStation::PlayTrashItemVFX(const std::vector<ItemType>& items) {
  const bool dye = std::ranges::count(items, dyeItemType) > 0;
  const bool smoothie = std::ranges::count(items, smoothieItemType) > 0;
  if (dye && smoothie) {
    // The routine is detached so that this call returns at once while the dye effect waits out its
    // gap.
    Detach(PlayDyeAfterSmoothie());
  } else if (dye || smoothie) {
    const auto effect = dye ? trashDyeVFX : trashSmoothieVFX;
    effect->Owner()->SetPosition(trashVFXPosition->Position());
    Play(effect);
  }
}

Routine GarbageBinStation::PlayDyeAfterSmoothie() {
  constexpr float kGapSeconds = 0.3f;
  Play(trashSmoothieVFX);
  co_await Delay(kGapSeconds);
  Play(trashDyeVFX);
}

void GarbageBinStation::Play(Ref<ParticleSystem> effect) {
  activeParticleSystem = effect;
  effect->Play();
}

void GarbageBinStation::PauseGame(bool paused) {
  if (!activeParticleSystem) return;
  if (paused) {
    activeParticleSystem->Pause();
  } else if (activeParticleSystem->IsPaused()) {
    // The IsPaused check keeps an unpause with no pause before it from starting the effect.
    activeParticleSystem->Play();
  }
}
