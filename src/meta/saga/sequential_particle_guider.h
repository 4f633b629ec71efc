// Sends parts one after another from a start point and steers each to an end point, telling of every part that
// leaves and of every part that arrives.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

class ParticleSystem;

class SequentialParticleGuider : public Component {
 public:
  static constexpr int kBufferSize = 1000;
  static constexpr float kFlightLifetime = 100;

  // Never fails: a cancelled run clears its parts, so that none keeps flying after a skip.
  Task<> EmitParticles(int64_t count, float delay, std::function<void()> onSpawn, std::function<void()> onArrive,
                       CancellationToken token);
  // Fails when cancelled.
  Task<> EmitParticles(int64_t count, float delay, CancellationToken token);
  // One frame of steering. A part arrives once it is within this frame's step of the end, so that one landing
  // exactly on the end is counted too. Returns the arrivals.
  int64_t Steer(float deltaTime);

  OptionalRef<ParticleSystem> particleSpawner;
  Ref<SceneObject> startPosition;
  Ref<SceneObject> endPosition;
  float particleSpeed = 1800;
  std::function<void()> onParticleSpawn;
  std::function<void()> onParticleArrive;

 private:
  void StopAndClear();

  FIELDS(particleSpawner, startPosition, endPosition, particleSpeed)
};
