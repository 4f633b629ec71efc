/*
 * Sends particles out one by one, then flies them to a target, calling back on each spawn and
 * arrival. Steering starts only after the last particle's delay and runs once a frame until the
 * requested number has arrived, after which the system is cleared.
 */
#include "meta/saga/sequential_particle_guider.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/particle_system.h"

REGISTER_CLASS(SequentialParticleGuider, Component);

Task<> SequentialParticleGuider::EmitParticles(int64_t count, float delay, std::function<void()> onSpawn,
                                               std::function<void()> onArrive, CancellationToken token) {
  onParticleSpawn = std::move(onSpawn);
  onParticleArrive = std::move(onArrive);
  try {
    co_await EmitParticles(count, delay, token);
  } catch (...) {
    // An exception from the run goes no further, so the caller sees a normal finish. The component
    // may have been destroyed during a wait, hence the check before its members are used.
    if (IsAlive()) StopAndClear();
  }
}

Task<> SequentialParticleGuider::EmitParticles(int64_t count, float delay, CancellationToken token) {
  for (int64_t i = 0; i < count; ++i) {
    if (particleSpawner) {
      particleSpawner->Emit(1);
      const auto live = particleSpawner->Particles();
      if (!live.empty()) {
        // Shifts the new particle by the gap between spawner and start point, which keeps its own
        // offset from the spawner.
        live.back().position += startPosition->Position() - particleSpawner->Owner()->Position();
        live.back().startLifetime = live.back().remainingLifetime = kFlightLifetime;
      }
    }
    if (onParticleSpawn) onParticleSpawn();
    co_await Delay(delay, token);
  }
  while (count >= 1) {
    count -= Steer(Frame::DeltaTime());
    if (count >= 1) co_await NextFrame(token);
  }
  StopAndClear();
}

int64_t SequentialParticleGuider::Steer(float deltaTime) {
  if (!particleSpawner) return 0;
  const Vec3 end = endPosition->Position();
  const float step = particleSpeed * deltaTime;
  int64_t arrived = 0;
  auto live = particleSpawner->Particles();
  const size_t steered = std::min<size_t>(live.size(), kBufferSize);
  for (size_t i = 0; i < steered; ++i) {
    Particle& part = live[i];
    // An arrived particle has its lifetime set to 0, so a later pass does not count it twice.
    if (part.remainingLifetime <= 0) continue;
    const Vec3 offset = end - part.position;
    const float distance = glm::length(offset);
    // Tested before the division below, so a distance of 0 does not reach it. At speed 10 and a
    // frame of 0.1 s the step is 1: a particle 0.6 away lands, one 4 away moves to 3.
    if (distance <= step) {
      part.position = end;
      part.remainingLifetime = 0;
      ++arrived;
      if (onParticleArrive) onParticleArrive();
      continue;
    }
    part.position += offset / distance * step;
  }
  return arrived;
}

void SequentialParticleGuider::StopAndClear() {
  if (!particleSpawner) return;
  particleSpawner->Stop(true);
  particleSpawner->Clear();
}
