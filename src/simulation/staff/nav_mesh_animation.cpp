/*
 * Finds an animator at start and, each update, passes it the length of the agent's velocity;
 * without an animator, nothing is sent.
 */
#include "simulation/staff/nav_mesh_animation.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/navigation/nav_mesh_agent.h"

REGISTER_CLASS(NavMeshAnimation, Component);

void NavMeshAnimation::OnStart() { animator = GetComponentInChildren<Animator>(); }

void NavMeshAnimation::OnUpdate() {
  if (animator) animator->SetFloat(speedParameterName, glm::length(navMeshAgent->Velocity()));
}
