/*
 * Emits, moves and draws particles. In the Motion phase of a frame the hook calls Advance on the
 * enabled systems, which moves the living particles and then lets the emitter add new ones; Draw
 * only reads the result. Play, Pause, Stop and Clear reach the whole family found from the owner,
 * while Start, Emit and Advance work on one system. The state they share is small: emitting_ and
 * paused_ steer Advance, time_ counts up from minus the start delay, and owed_ holds the fraction
 * of a particle still to come.
 */
#include "engine/motion/particle_system.h"

#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/active_list.h"

REGISTER_CLASS(ParticleSystem, Renderer);
REGISTER_CLASS(UIParticle, Component);

namespace {

ActiveList<ParticleSystem> systems;
const FrameHook kHook(FramePhase::Motion, [] {
  systems.ForEach([](auto& system) { system.Advance(system.realTime ? Frame::RealDeltaTime() : Frame::DeltaTime()); });
});

float Within(Vec2 range) { return range.x == range.y ? range.x : Random::Range(range.x, range.y); }

// The factors are spread evenly over the life. With 0, 1, 0 an age of 0.25 falls at place 0.5 and
// gives 0.5. At age 1 the index is the last one, and the min keeps its neighbour in range.
float OverLife(const std::vector<float>& factors, float age) {
  if (factors.empty()) return 1;
  const float place = Clamp01(age) * (factors.size() - 1);
  const size_t index = static_cast<size_t>(place);
  return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)], place - index);
}

bool IsInWindow(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    const auto drawable = object->GetComponent<Drawable>();
    if (drawable && drawable->DrawsRenderersBelow()) return true;
  }
  return false;
}

// `spread` is in degrees to either side of the axis. A flat heading only turns about kForward and
// so stays in the window's plane. A zero axis becomes kUp, as it can't be normalized.
Vec3 RandomHeading(Vec3 axis, float spread, bool flat) {
  axis = axis == Vec3(0) ? kUp : glm::normalize(axis);
  if (flat) return glm::angleAxis(glm::radians(Within({-spread, spread})), kForward) * axis;
  // Drawing the cosine evenly, not the angle, spreads the headings evenly over the cone's cap;
  // even angles would crowd around the axis.
  const float along = Within({std::cos(glm::radians(spread)), 1});
  // The other vector must not be nearly parallel to the axis, or the cross product would be too
  // short to normalize.
  const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9f ? kRight : kUp));
  return axis * along + glm::angleAxis(glm::radians(Within({0, 360})), axis) * side * std::sqrt(1 - along * along);
}

// Solid in the middle and fading to its rim, in a square of side 1.
void DrawDot(DrawList& list, Color color) {
  constexpr int kSides = 10;
  constexpr float kCore = 0.3f, kRim = 0.5f;
  std::vector<DrawVertex> vertices{{Vec3(0), {}, color}};
  std::vector<int> indices;
  for (int side = 0; side < kSides; ++side) {
    const float angle = glm::two_pi<float>() * side / kSides;
    const Vec3 outward(std::cos(angle), std::sin(angle), 0);
    vertices.insert(vertices.end(), {{outward * kCore, {}, color}, {outward * kRim, {}, color.WithAlpha(0)}});
    // Vertex 0 is the centre, and each side adds a core and a rim vertex after it. Side 9 has its
    // core at 19, and its next wraps round to 1.
    const int core = 1 + 2 * side, next = 1 + 2 * ((side + 1) % kSides);
    indices.insert(indices.end(), {0, core, next, core, core + 1, next + 1, core, next + 1, next});
  }
  list.AddTriangles(nullptr, vertices, indices);
}

}  // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
  return Owner()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
  for (const auto& system : Family()) system->Start();
}

void ParticleSystem::Start() {
  // The exchange stands left of the && so that paused_ is cleared in every case. A paused system
  // that is still busy goes on from where it was, without a new delay or burst.
  const bool resumes = std::exchange(paused_, false) && IsBusy();
  if (resumes || emitting_ || !IsActiveAndEnabled()) return;
  emitting_ = burstDue_ = true;
  time_ = -startDelay;
  owed_ = 0;
}

void ParticleSystem::Pause() {
  for (const auto& system : Family()) system->paused_ = true;
}

// Without `clear`, the living particles keep moving until their lifetimes end.
void ParticleSystem::Stop(bool clear) {
  for (const auto& system : Family()) system->emitting_ = system->paused_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  for (const auto& system : Family()) system->particles_.clear();
}

bool ParticleSystem::IsRunning() const {
  // Asks the whole family, where IsPlaying asks this system alone.
  return std::ranges::any_of(Family(), [](const auto& system) { return system->IsBusy(); });
}

bool ParticleSystem::IsPlaying() const { return !paused_ && IsBusy(); }

void ParticleSystem::OnEnabled() {
  systems.Add(this);
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
  emitting_ = paused_ = false;
  particles_.clear();
}

float ParticleSystem::UnitLength() const { return std::abs(Owner()->WorldScale().y); }

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not put off: with 95 of 100 in use, a call for 10 adds
  // 5, and RunEmitter has already taken all 10 from owed_.
  count = std::min(count, maxParticles - ParticleCount());
  if (count <= 0) return;
  // Found once for the batch, as it walks up through the parents.
  const bool flat = IsInWindow(Owner());
  while (count-- > 0) particles_.push_back(NewParticle(flat));
}

Particle ParticleSystem::NewParticle(bool flat) const {
  Particle particle;
  for (int axis = 0; axis < 3; ++axis) particle.position[axis] = Within({-area[axis] / 2, area[axis] / 2});
  particle.velocity = RandomHeading(direction, spread, flat);
  particle.velocity *= Within(speed);
  particle.startLifetime = particle.remainingLifetime = Within(lifetime);
  particle.size = Within(startSize);
  particle.rotation = Within(startRotation);
  particle.spin = Within(spin);
  if (!colors.empty()) particle.color = colors[Random::Range(0, static_cast<int>(colors.size()))];
  // World-space particles are placed once, here, and stay behind when the owner moves; local ones
  // are transformed in Draw. The 0 in the Vec4 keeps the owner's position out of the velocity.
  if (!localSpace) {
    particle.position = Owner()->TransformPoint(particle.position);
    particle.velocity = Owner()->LocalToWorld() * Vec4(particle.velocity, 0);
  }
  return particle;
}

void ParticleSystem::Advance(float seconds) {
  if (paused_) return;
  // Noted before anything moves or ends, so a run that finishes within this call counts. Without
  // it, destroyWhenDone would destroy a system that has not started yet.
  hasRun_ |= IsBusy();
  // Moving comes before emitting, so new particles are first drawn at their full lifetime, where
  // they were emitted.
  if (!particles_.empty()) MoveParticles(seconds);
  if (emitting_) RunEmitter(seconds);
  if (destroyWhenDone && hasRun_ && !IsRunning()) Destroy(Owner());
}

void ParticleSystem::MoveParticles(float seconds) {
  // Local particles get the owner's scale when drawn, so only world-space gravity is scaled here.
  const Vec3 pull = gravity * (localSpace ? 1 : UnitLength()) * seconds;
  // Exponential, so two steps of half the time slow a particle as much as one whole step.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.remainingLifetime -= seconds;
    particle.velocity = particle.velocity * kept + pull;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmitter(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burstDue_, false)) Emit(burst);
  owed_ += rate * seconds;
  // With a rate of 10 and steps of 0.25 s, 2.5 are owed: 2 come out now, and the 0.5 left makes it
  // 3 in the next step.
  const int due = FloorToInt(owed_);
  owed_ -= due;
  Emit(due);

  if (!loop) {
    // With no rate there is nothing to come after the burst, so the emitter stops at once whatever
    // its duration.
    emitting_ = rate > 0 && time_ < duration;
  } else if (time_ >= duration) {
    // Keeps the time past the end, so rounds don't drift. The next burst comes with the next call.
    time_ -= duration;
    burstDue_ = true;
  }
}

// A rehearsal notes the one raster that its particles will draw before any is emitted, and draws none.
void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty() && !list.rehearsal) return;
  list.style.additive = additive;
  list.style.behindSolids = list.inWorld;
  const Ref<Texture> texture = SharedMaterial() ? SharedMaterial()->mainTexture : nullptr;
  const Color tint = Look().tint;
  const float unit = UnitLength();
  // Scales the sprite's longer side to 1: a 200 by 100 sprite gets halves of 0.5 and 0.25. A
  // texture is drawn square.
  const Vec2 half =
      sprite && !texture ? 0.5f * sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) : Vec2(0.5f);
  const auto place = [&](Vec3 position, float degrees, float size) {
    // The view's rotation turns the particle to face the camera, and its own angle then spins it
    // in that plane.
    const Quat facing = list.View().rotation * glm::angleAxis(glm::radians(degrees), kForward);
    list.transform = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(facing), Vec3(size * unit));
  };

  // One raster, made for the largest, serves every particle at every age.
  place(Owner()->Position(), 0, startSize.y);
  const TextureRegion region = texture || !sprite ? TextureRegion{texture} : list.RegionFor(*sprite, half * 2.0f);
  if (list.rehearsal) return;
  for (const Particle& particle : particles_) {
    // A particle emitted with a lifetime of 0 is still in the list until the next move, and would
    // divide by zero below.
    if (particle.remainingLifetime <= 0) continue;
    const float age = 1 - particle.remainingLifetime / particle.startLifetime;
    place(localSpace ? Owner()->TransformPoint(particle.position) : particle.position, particle.rotation,
          particle.size * OverLife(sizeOverLife, age));
    Color color = particle.color * tint;
    color.a *= OverLife(alphaOverLife, age);
    if (region) {
      list.AddRect({-half, half}, region, color);
    } else {
      DrawDot(list, color);
    }
  }
}

std::vector<Ref<ParticleSystem>> UIParticle::Particles() const {
  return Owner()->GetComponentsInChildren<ParticleSystem>(true);
}

// System::Play covers a family too, so a nested system can be reached more than once; Start
// returns early while it is already emitting.
void UIParticle::Play() {
  for (const auto& system : Particles()) system->Play();
}

void UIParticle::Stop(bool clear) {
  for (const auto& system : Particles()) system->Stop(clear);
}
