#include "engine/motion/particle_system.h"

#include "engine/core/not_built.h"

void ParticleSystem::Play() { NOT_BUILT(); }

void ParticleSystem::Pause() { NOT_BUILT(); }

void ParticleSystem::Stop(bool clear) { NOT_BUILT(); }

void ParticleSystem::Clear() { NOT_BUILT(); }

bool ParticleSystem::IsRunning() const {
  NOT_BUILT();
  return {};
}

bool ParticleSystem::IsPlaying() const {
  NOT_BUILT();
  return {};
}

void ParticleSystem::Emit(int count) { NOT_BUILT(); }

void ParticleSystem::Advance(float seconds) { NOT_BUILT(); }

void ParticleSystem::OnEnabled() { NOT_BUILT(); }

void ParticleSystem::OnDisabled() { NOT_BUILT(); }

auto UIParticle::Particles() const -> std::vector<Ref<ParticleSystem>> {
  NOT_BUILT();
  return {};
}

void UIParticle::Play() { NOT_BUILT(); }

void UIParticle::Stop(bool clear) { NOT_BUILT(); }
