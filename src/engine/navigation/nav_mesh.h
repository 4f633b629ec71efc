// The walkable part of a level floor, and the ways across it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

class NavMesh {
 public:
  using Footprint = std::array<Vec3, 4>;

  NavMesh(const Bounds& floor, const std::vector<Footprint>& obstacles, float clearance);
  ~NavMesh();

  std::optional<Vec3> NearestPoint(Vec3 point) const;
  std::vector<Vec3> FindPath(Vec3 start, Vec3 end) const;

 private:
  struct Spot {
    uint64_t polygon;
    Vec3 point;
  };

  std::optional<Spot> Nearest(Vec3 point) const;

  Bounds floor_;
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;  // Null when nothing is walkable.
};
