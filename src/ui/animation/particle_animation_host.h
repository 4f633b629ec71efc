// One running flight: it pulls the live particles of a pooled object to a point, faster and faster.
#pragma once

#include "engine/motion/particle_system.h"

class DirectedCurrencyParticleHost {
 public:
  void Play() const;
  void Stop() const;
  // The callback runs once for each particle that arrives.
  void SetTarget(Vec3 target, std::function<void()> onFinishCallback);
  void Update();
  bool IsFinished() const;

  int ID = 0;
  Ref<SceneObject> PooledObject;
  Ref<ParticleSystem> System;
  float MaxSpeed = 120;  // In flight units a second; one is a hundred units of the canvas.
  float AccelerationTime = 30;

 private:
  // True when the particle has reached the target.
  bool Steer(Particle& particle, float seconds);

  std::optional<Vec3> _target;
  std::function<void()> OnFinishCallback;
  float _time = 0;  // Advances once for each particle, so a larger flight speeds up sooner.
  float _age = 0;
};
