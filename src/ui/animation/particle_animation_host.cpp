#include "ui/animation/particle_animation_host.h"

#include "engine/core/frame.h"
#include "framework/util/shared_pools.h"

namespace {

constexpr float kFlightUnit = 100;
// Callers divide the speed by the amount, so a large reward would otherwise crawl.
constexpr float kHurryAfterSeconds = 1.4f;
constexpr float kHurriedSpeed = 30;

}  // namespace

void ParticleAnimationHost::Play() {
  for (const auto& system : ParticleSystems) {
    if (system) system->Play();
  }
}

void ParticleAnimationHost::Stop() {
  for (const auto& system : ParticleSystems) {
    if (system) system->Stop(/*clear=*/true);
  }
}

// A destroyed system is over too.
bool ParticleAnimationHost::Dispose() {
  return std::ranges::none_of(ParticleSystems, [](const auto& system) { return system && system->IsRunning(); });
}

void DirectedCurrencyParticleHost::Play() {
  PooledObject->SetActive(true);
  ParticleAnimationHost::Play();
}

void DirectedCurrencyParticleHost::SetTarget(Vec3 target, std::function<void()> onFinishCallback) {
  _target = target;
  OnFinishCallback = std::move(onFinishCallback);
  _time = _age = _currentSpeed = 0;
  _delayTime = kStartDelaySeconds;
}

void DirectedCurrencyParticleHost::Update() {
  if (!_target) return;
  const float seconds = Frame::DeltaTime();
  _age += seconds;
  const bool waiting = _delayTime >= 0;
  if (waiting) _delayTime -= seconds;

  int arrivals = 0;
  for (const auto& system : ParticleSystems) {
    if (!system) continue;
    for (Particle& particle : system->Particles()) {
      if (particle.remainingLifetime <= 0) continue;
      const bool arrived = !waiting && Steer(particle, seconds);
      // Its start lifetime only sets its pace: it lives until it arrives, however wide the screen is.
      particle.remainingLifetime = arrived ? 0 : std::max(particle.startLifetime, 2 * Frame::kMaxDeltaTime);
      arrivals += arrived;
    }
  }
  // After the walk, since a callback may start or clear flights.
  while (OnFinishCallback && arrivals-- > 0) OnFinishCallback();
}

bool DirectedCurrencyParticleHost::Steer(Particle& particle, float seconds) {
  float speed = MaxSpeed * glm::smoothstep(0.0f, AccelerationTime * particle.startLifetime, _time);
  if (_age > kHurryAfterSeconds) speed = std::max(speed, kHurriedSpeed);
  _currentSpeed = speed;
  _time += seconds;

  const float step = speed * kFlightUnit * std::abs(PooledObject->WorldScale().y) * seconds;
  const Vec3 way = *_target - particle.position;
  const bool arrives = step >= glm::length(way);
  particle.position = arrives ? *_target : particle.position + glm::normalize(way) * step;
  return arrives;
}
