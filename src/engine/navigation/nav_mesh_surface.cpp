/*
 * Answers questions about the floor from a mesh that is built only when asked for. NearestPoint
 * and FindPath go through Baked(), which builds the mesh when there is none, and InvalidateAll or
 * enabling the surface discards it.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/class_registry.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/active_list.h"

REGISTER_CLASS(NavMeshSurface, Component);

namespace {

ActiveList<NavMeshSurface> surfaces;

}  // namespace

NavMeshSurface::NavMeshSurface() = default;

// Defined here because deleting the mesh needs the whole NavMesh type, which the header only
// declares.
NavMeshSurface::~NavMeshSurface() = default;

Ref<NavMeshSurface> NavMeshSurface::At(Vec3 point) {
  const auto& all = surfaces.Members();
  const auto nearest = std::ranges::min_element(all, {}, [point](const Ref<NavMeshSurface>& surface) {
    const Bounds floor = surface->Floor();
    // Measured to the closest point of the floor's box: 0 on the floor itself, and 3 for x = 13
    // beside a floor that ends at x = 10.
    return glm::distance(point, glm::clamp(point, floor.min, floor.max));
  });
  return nearest == all.end() ? nullptr : *nearest;
}

void NavMeshSurface::InvalidateAll() {
  for (const auto& surface : surfaces.Members()) surface->mesh_.reset();
}

Bounds NavMeshSurface::Floor() const {
  const Vec3 half = Vec3(extent.x, 0, extent.y) * 0.5f;
  return Bounds{center - half, center + half}.Transformed(Owner()->LocalToWorld());
}

std::optional<Vec3> NavMeshSurface::NearestPoint(Vec3 point) { return Baked().NearestPoint(point); }

std::vector<Vec3> NavMeshSurface::FindPath(Vec3 start, Vec3 end) { return Baked().FindPath(start, end); }

void NavMeshSurface::OnEnabled() {
  surfaces.Add(this);
  // Obstacles may have changed while this was disabled, and InvalidateAll reaches only enabled
  // surfaces.
  mesh_.reset();
}

const NavMesh& NavMeshSurface::Baked() {
  if (!mesh_) {
    std::vector<NavMesh::Footprint> footprints;
    for (const auto& obstacle : NavMeshObstacle::All()) footprints.push_back(obstacle->Corners());
    mesh_ = std::make_unique<NavMesh>(Floor(), footprints, agentRadius);
  }
  return *mesh_;
}
