// Walks its object to a destination around the obstacles. Agents pass through each other.
#pragma once

#include "engine/scene/component.h"

// An agent steps off the mesh for the first and last stretch, so it always reaches a spot beside or inside furniture.
// With no surface it walks straight. Disabling it drops its path.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float angularSpeed = 720;
  float acceleration = 40;
  float stoppingDistance = 0;
  bool updateRotation = true;
  bool isStopped = false;  // Holds it where it is, and keeps the path.
  FIELDS(speed, angularSpeed, acceleration, stoppingDistance, updateRotation, isStopped)

  // The target is taken to the floor's height. False, and nothing happens, while it is disabled.
  bool SetDestination(Vec3 target);
  Vec3 Destination() const;  // Its own position when it has none.
  bool HasPath() const { return !corners_.empty(); }
  float RemainingDistance() const;
  void ResetPath();
  void Warp(Vec3 position);
  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
  void Advance(float seconds);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::optional<Vec3> destination_;
  std::vector<Vec3> corners_;  // The next one is last.
  Vec3 velocity_{0};
};
