#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/not_built.h"

bool NavMeshAgent::SetDestination(Vec3 target) {
  NOT_BUILT();
  return {};
}

auto NavMeshAgent::Destination() const -> Vec3 {
  NOT_BUILT();
  return {};
}

float NavMeshAgent::RemainingDistance() const {
  NOT_BUILT();
  return {};
}

void NavMeshAgent::ResetPath() { NOT_BUILT(); }

void NavMeshAgent::Warp(Vec3 position) { NOT_BUILT(); }

void NavMeshAgent::Advance(float seconds) { NOT_BUILT(); }

void NavMeshAgent::OnEnabled() { NOT_BUILT(); }

void NavMeshAgent::OnDisabled() { NOT_BUILT(); }
