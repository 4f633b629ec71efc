// A room's floor. The walkable mesh is baked from it and the active obstacles, on first use and after they change.
#pragma once

#include "engine/scene/component.h"

class NavMesh;

class NavMeshSurface : public Component {
 public:
  NavMeshSurface();
  ~NavMeshSurface() override;

  Vec3 center{0};
  Vec2 extent{10};            // The whole width and depth.
  float agentRadius = 0.25f;  // How far walkers keep from obstacles and the edge.
  FIELDS(center, extent, agentRadius)

  // The enabled surface nearest to the point.
  static Ref<NavMeshSurface> At(Vec3 point);
  // Call after moving an obstacle; enabling and disabling one does so itself.
  static void InvalidateAll();

  Bounds Floor() const;
  std::optional<Vec3> NearestPoint(Vec3 point);
  // Corners from start to end, each first moved onto the mesh. It stops short where there is no way through.
  std::vector<Vec3> FindPath(Vec3 start, Vec3 end);

 protected:
  void OnEnabled() override;

 private:
  const NavMesh& Baked();

  std::unique_ptr<NavMesh> mesh_;
};
