#include "engine/navigation/nav_mesh_surface.h"

class NavMesh {};
#include "engine/core/not_built.h"

NavMeshSurface::NavMeshSurface() { NOT_BUILT(); }

NavMeshSurface::~NavMeshSurface() { NOT_BUILT(); }

auto NavMeshSurface::At(Vec3 point) -> Ref<NavMeshSurface> {
  NOT_BUILT();
  return {};
}

void NavMeshSurface::InvalidateAll() { NOT_BUILT(); }

auto NavMeshSurface::NearestPoint(Vec3 point) -> std::optional<Vec3> {
  NOT_BUILT();
  return {};
}

auto NavMeshSurface::FindPath(Vec3 start, Vec3 end) -> std::vector<Vec3> {
  NOT_BUILT();
  return {};
}

void NavMeshSurface::OnEnabled() { NOT_BUILT(); }

auto NavMeshSurface::Floor() const -> Bounds {
  NOT_BUILT();
  return {};
}

auto NavMeshSurface::Baked() -> const NavMesh& {
  NOT_BUILT();
  static const NavMesh none{};
  return none;
}
