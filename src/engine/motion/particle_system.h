// Emits, moves and draws small sprites: in a window when under a canvas, else in the world.
#pragma once

#include <span>

#include "engine/graphics/renderer.h"

class Sprite;

struct Particle {
  Vec3 position{0};  // In the world, unless the system has `localSpace`.
  Vec3 velocity{0};
  float startLifetime = 1;
  float remainingLifetime = 1;  // At 0 it is gone.
  float size = 1;
  float rotation = 0;
  float spin = 0;
  Color color;
};

// A Vec2 setting is a range to draw from. Lengths are in the object's own units.
class ParticleSystem : public Renderer {
 public:
  OptionalRef<Sprite> sprite;  // A soft dot without one. A material's texture wins over it.
  bool additive = false;

  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  bool destroyWhenDone = false;
  bool realTime = false;
  bool localSpace = false;  // Live particles follow the object.
  float startDelay = 0;
  float rate = 0;  // A second.
  int burst = 0;   // At the start of each run.
  int maxParticles = 1000;

  Vec3 area{0};             // The box that they start in.
  Vec3 direction{0, 1, 0};  // They leave within `spread` degrees of it.
  float spread = 180;
  Vec2 lifetime{1};
  Vec2 speed{0};
  Vec2 startSize{1};
  Vec2 startRotation{0};
  Vec2 spin{0};
  std::vector<Color> colors;  // Each takes one.
  Vec3 gravity{0};
  float drag = 0;
  std::vector<float> sizeOverLife;  // Evenly spaced factors.
  std::vector<float> alphaOverLife{1, 1, 0};
  FIELDS(sprite, additive, duration, loop, playOnEnable, destroyWhenDone, realTime, localSpace, startDelay, rate, burst,
         maxParticles, area, direction, spread, lifetime, speed, startSize, startRotation, spin, colors, gravity, drag,
         sizeOverLife, alphaOverLife)

  // These also reach the systems of its descendants. Play resumes a paused system, and starts one that is not emitting.
  void Play();
  void Pause();
  void Stop(bool clear = false);
  void Clear();
  bool IsRunning() const;  // It or a descendant emits or has live particles, paused or not.

  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  void Emit(int count);
  std::span<Particle> Particles() { return particles_; }  // To read and to write.
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  void Advance(float seconds);

  Bounds LocalBounds() const override { return {area * -0.5f, area * 0.5f}; }
  void Draw(DrawList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::vector<Ref<ParticleSystem>> Family() const;
  bool IsBusy() const { return emitting_ || !particles_.empty(); }
  void Start();
  void RunEmitter(float seconds);
  void MoveParticles(float seconds);
  Particle NewParticle(bool flat) const;
  float UnitLength() const;

  std::vector<Particle> particles_;
  float time_ = 0;  // In this run; negative during the start delay.
  float owed_ = 0;  // The fraction of a particle that the rate has earned.
  bool burstDue_ = false;
  bool hasRun_ = false;
  bool emitting_ = false;
  bool paused_ = false;
};

// An effect in a window that is made of several systems.
class UIParticle : public Component {
 public:
  std::vector<Ref<ParticleSystem>> Particles() const;
  void Play();
  void Stop(bool clear = false);
};
