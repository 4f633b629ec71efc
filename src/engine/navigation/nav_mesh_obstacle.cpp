/*
 * Lists the enabled obstacles and gives their outlines in world space; enabling or disabling one
 * discards the baked mesh of the enabled surfaces.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/core/class_registry.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/active_list.h"

REGISTER_CLASS(NavMeshObstacle, Component);

namespace {

ActiveList<NavMeshObstacle> obstacles;

}  // namespace

std::vector<Ref<NavMeshObstacle>> NavMeshObstacle::All() { return obstacles.Members(); }

std::array<Vec3, 4> NavMeshObstacle::Corners() const {
  const auto corner = [this](float x, float z) {
    return Owner()->TransformPoint(center + Vec3(x * extent.x, 0, z * extent.y) * 0.5f);
  };
  // Goes around the rectangle, so neighbours in the array share an edge.
  return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

void NavMeshObstacle::OnEnabled() {
  obstacles.Add(this);
  NavMeshSurface::InvalidateAll();
}

// Needs no removal from the list, since Members() drops whatever no longer runs.
void NavMeshObstacle::OnDisabled() { NavMeshSurface::InvalidateAll(); }
