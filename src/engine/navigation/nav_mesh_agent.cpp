/*
 * Walks objects along nav mesh paths, one step a frame in the Motion phase. SetDestination fills
 * corners_ back to front, so that Advance can take the next corner off the end as it moves and
 * turns the owner. Agents join the shared list when enabled and drop their path and speed when
 * disabled.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/class_registry.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/active_list.h"

REGISTER_CLASS(NavMeshAgent, Component);

namespace {

// A step this short needs no path, which beside furniture would lead out to the mesh and back.
constexpr float kShortStep = 0.5f;

ActiveList<NavMeshAgent> agents;
const FrameHook kHook(FramePhase::Motion,
                      [] { agents.ForEach([](NavMeshAgent& agent) { agent.Advance(Frame::DeltaTime()); }); });

}  // namespace

bool NavMeshAgent::SetDestination(Vec3 target) {
  if (!IsActiveAndEnabled()) return false;
  const Vec3 position = Owner()->Position();
  const Ref<NavMeshSurface> surface = NavMeshSurface::At(position);
  // The height is settled before the comparison, so asking again for the same spot at another
  // height keeps the present path.
  target.y = surface ? surface->Floor().min.y : position.y;
  if (destination_ == target && HasPath()) return true;

  destination_ = target;
  corners_.clear();
  if (surface && glm::distance(position, target) > kShortStep) corners_ = surface->FindPath(position, target);
  // The target itself is the last corner, so an agent with no path found, or one ending short,
  // goes straight there.
  corners_.push_back(target);
  std::ranges::reverse(corners_);
  return true;
}

Vec3 NavMeshAgent::Destination() const { return destination_.value_or(Owner()->Position()); }

float NavMeshAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = Owner()->Position();
  for (auto corner = corners_.rbegin(); corner != corners_.rend(); from = *corner++) {
    distance += glm::distance(from, *corner);
  }
  return distance;
}

void NavMeshAgent::ResetPath() {
  destination_.reset();
  corners_.clear();
}

void NavMeshAgent::Warp(Vec3 position) {
  ResetPath();
  velocity_ = Vec3(0);
  Owner()->SetPosition(position);
}

void NavMeshAgent::Advance(float seconds) {
  // Measured along the corners, so an agent just across a wall from its target does not stop
  // early.
  if (HasPath() && RemainingDistance() <= stoppingDistance) corners_.clear();
  if (isStopped || !HasPath()) {
    velocity_ = Vec3(0);
    return;
  }

  const float pace = MoveTowards(glm::length(velocity_), speed, acceleration * seconds);
  const Vec3 start = Owner()->Position();
  Vec3 position = start;
  // What is left of a step carries on round the corner: with a step of 0.5 and a corner 0.2 away,
  // 0.3 goes towards the next one. A corner further than the step makes it negative, which ends
  // the loop.
  for (float step = pace * seconds; step > 0 && HasPath();) {
    const float toCorner = glm::distance(position, corners_.back());
    position = toCorner <= step ? corners_.back() : MoveTowards(position, corners_.back(), step);
    if (toCorner <= step) corners_.pop_back();
    step -= toCorner;
  }
  Owner()->SetPosition(position);

  const Vec3 moved = (position - start) * Vec3(1, 0, 1);
  if (glm::dot(moved, moved) == 0) return;
  const Vec3 heading = glm::normalize(moved);
  velocity_ = heading * pace;
  // A step that covers little ground for its pace, as when doubling back at a corner, says little
  // about the heading, so it does not turn the owner.
  if (updateRotation && glm::length(moved) > 0.5f * pace * seconds) {
    Owner()->SetRotation(RotateTowards(Owner()->Rotation(), LookRotation(heading), angularSpeed * seconds));
  }
}

void NavMeshAgent::OnEnabled() { agents.Add(this); }

void NavMeshAgent::OnDisabled() {
  ResetPath();
  velocity_ = Vec3(0);
}
