/*
 * Switches a station's win streak glow on and off, where either part may be absent; the object
 * shows at once, while the particles wait in a detached task.
 */
#include "simulation/stations/speed_bonus_display.h"

#include "app/g.h"
#include "engine/motion/particle_system.h"
#include "simulation/level/game_state.h"

namespace {

Task<> PlayOnceLevelStarts(Ref<ParticleSystem> particles) {
  constexpr float kDelaySeconds = 0.5f;
  // Both waits are tied to the particle system's lifetime, so the task does not go on to play a
  // destroyed one.
  const auto token = particles->DestroyToken();
  co_await Until([] { return G::gameState->TimeState.HasStarted; }, token);
  co_await Delay(kDelaySeconds, token);
  particles->Play();
}

}  // namespace

void SpeedBonusDisplay::ShowSpeedBonus() const {
  if (bonusSpeedWinStreak) bonusSpeedWinStreak->SetActive(true);
  if (bonusSpeedParticles) Detach(PlayOnceLevelStarts(bonusSpeedParticles));
}

void SpeedBonusDisplay::HideSpeedBonus() const {
  if (bonusSpeedWinStreak) bonusSpeedWinStreak->SetActive(false);
  if (bonusSpeedParticles) bonusSpeedParticles->Stop();
}
