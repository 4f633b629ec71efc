/*
 * Offers stateless helpers for distance and turning, and a pause that remembers a walker's
 * velocity.
 */
#include "simulation/customers/walking.h"

#include "engine/core/frame.h"
#include "engine/navigation/nav_mesh_agent.h"

bool IsNearOnGround(Vec3 position, Vec3 target, float distance) {
  // Tests a square, not a circle: offsets of 0.9 on both axes pass for a distance of 1.
  return std::abs(position.x - target.x) < distance && std::abs(position.z - target.z) < distance;
}

float HeadingTowards(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

void SmoothRotateToAngle(SceneObject& figure, float angle) {
  constexpr float kSameRotation = 0.999999f;
  constexpr float kTurnSeconds = 0.03f;
  if (glm::dot(figure.Rotation(), FromEuler({0, angle, 0})) > kSameRotation) return;

  const float yaw = ToEuler(figure.Rotation()).y;
  // Takes the shorter way: from 350 to 10 the remainder is 20, so the target is 370.
  const float target = yaw + std::remainder(angle - yaw, 360.0f);
  float turnSpeed = 0;
  figure.SetRotation(FromEuler({0, SmoothDamp(yaw, target, turnSpeed, kTurnSeconds, Frame::DeltaTime()), 0}));
}

void AgentPause::Set(NavMeshAgent& agent, bool paused) {
  // A repeated pause must stop here, or the remembered velocity would be overwritten with zero.
  if (agent.isStopped == paused) return;
  agent.isStopped = paused;
  if (paused) velocityBeforePause = agent.Velocity();
  agent.SetVelocity(paused ? Vec3(0) : velocityBeforePause);
}
