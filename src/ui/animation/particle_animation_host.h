// The running flights of the interface animation view. A host plays some particle systems and says when they are
// over; the directed one also pulls their live particles to a point, faster and faster.
#pragma once

#include "engine/motion/particle_system.h"

class IAnimationHostObject {
 public:
  virtual ~IAnimationHostObject() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Update() = 0;
  // True once nothing of it is alive any more, so that it can be let go.
  virtual bool Dispose() = 0;
};

class ParticleAnimationHost : public IAnimationHostObject {
 public:
  void Play() override;
  void Stop() override;  // And clears what is in the air.
  void Update() override {}
  bool Dispose() override;

  std::vector<Ref<ParticleSystem>> ParticleSystems;
};

class DirectedCurrencyParticleHost : public ParticleAnimationHost {
 public:
  static constexpr float kStartDelaySeconds = 0.1f;

  void Play() override;
  // The callback runs once for each particle that arrives.
  void SetTarget(Vec3 target, std::function<void()> onFinishCallback);
  void Update() override;

  float AccelerationTime = 30;
  int ID = 0;
  float MaxSpeed = 120;  // In flight units a second; one is a hundred units of the canvas.
  Ref<SceneObject> PooledObject;

 private:
  // True when the particle has reached the target.
  bool Steer(Particle& particle, float seconds);

  float _currentSpeed = 0;
  float _delayTime = 0;
  std::optional<Vec3> _target;
  float _time = 0;  // Advances once for each particle, so a larger flight speeds up sooner.
  float _age = 0;
  std::function<void()> OnFinishCallback;
};
