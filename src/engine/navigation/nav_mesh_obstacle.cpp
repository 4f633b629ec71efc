#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/core/not_built.h"

auto NavMeshObstacle::Corners() const -> std::array<Vec3, 4> {
  NOT_BUILT();
  return {};
}

void NavMeshObstacle::OnEnabled() { NOT_BUILT(); }

void NavMeshObstacle::OnDisabled() { NOT_BUILT(); }
