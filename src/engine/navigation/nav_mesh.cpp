/*
 * Builds a walkable mesh from a flat floor and the four-cornered obstacles on it, then answers
 * nearest-point and path queries. The constructor does all the building once: BuildPolygons runs
 * the Recast steps and LoadPolygons hands the result to Detour. When a step fails, query_ is left
 * null, and Nearest, which both public queries go through first, then finds nothing. Returned
 * points are put back at the floor's lowest height, as the mesh's own heights come from the grid.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/log.h"

namespace {

constexpr float kCellSize = 0.08f;
constexpr float kHeadroom = 1;
constexpr int kWalkerHeightCells = 3;
constexpr float kOutlineToleranceCells = 1.3f;
constexpr int kMaxPathLength = 256;
constexpr int kMaxSearchNodes = 2048;
constexpr unsigned short kWalkableFlag = 1;

template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

// Null on failure.
RecastPtr<rcPolyMesh> BuildPolygons(const Bounds& floor, const std::vector<NavMesh::Footprint>& obstacles,
                                    float clearance) {
  rcContext context(false);
  // A flat floor has no height of its own, so the grid needs some added above and below it.
  const Vec3 low = floor.min - kUp * kHeadroom, high = floor.max + kUp * kHeadroom;
  int width = 0, depth = 0;
  rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);

  const RecastPtr<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  const RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const RecastPtr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);

  // The floor is rasterised as one rectangle of two triangles, marked walkable outright.
  const float y = floor.min.y;
  const Vec3 corners[] = {{low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}};
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  bool built = rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, kCellSize, kCellSize) &&
               rcRasterizeTriangles(&context, &corners[0].x, 4, triangles, areas, 2, *solid) &&
               rcBuildCompactHeightfield(&context, kWalkerHeightCells, 1, *solid, *open);
  if (built) {
    for (const auto& footprint : obstacles) {
      // This has to come before the erosion below, so that the clearance is kept around obstacles
      // as well as along the floor's edge. A footprint must be convex, with its corners in order;
      // its heights do not matter, as the whole grid height is marked.
      rcMarkConvexPolyArea(&context, &footprint[0].x, footprint.size(), low.y, high.y, RC_NULL_AREA, *open);
    }
  }
  // Clearance is rounded to whole cells: 0.3 / 0.08 is 3.75, so 4 cells or 0.32 are taken off. The
  // regions are grown from the distance field, so it has to be built first.
  built = built && rcErodeWalkableArea(&context, RoundToInt(clearance / kCellSize), *open) &&
          rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, 0, 64, 400) &&
          rcBuildContours(&context, *open, kOutlineToleranceCells, RoundToInt(3 / kCellSize), *outlines) &&
          rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons);
  // A floor covered by obstacles can pass through each step and still leave no polygons, which
  // counts as failure.
  if (!built || polygons->npolys == 0) polygons.reset();
  return polygons;
}

bool LoadPolygons(rcPolyMesh& polygons, dtNavMesh& mesh) {
  // Detour's default filter passes only polygons with some flag set, so without this no query
  // would find any.
  std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.cs = params.ch = kCellSize;
  params.walkableClimb = kHeadroom;
  std::copy_n(polygons.bmin, 3, params.bmin);
  std::copy_n(polygons.bmax, 3, params.bmax);

  unsigned char* data = nullptr;
  int size = 0;
  // Detour builds its own copy of the polygons, and the flag makes the mesh free that copy when it
  // is destroyed.
  return dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

}  // namespace

NavMesh::NavMesh(const Bounds& floor, const std::vector<Footprint>& obstacles, float clearance)
    : floor_(floor), mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
  const auto polygons = BuildPolygons(floor, obstacles, clearance);
  // The query keeps a plain pointer to the mesh, so the mesh must outlive it.
  if (polygons && LoadPolygons(*polygons, *mesh_) && dtStatusSucceed(query_->init(mesh_.get(), kMaxSearchNodes)))
    return;
  Log::Error("The floor has no room to walk on");
  query_.reset();
}

// Defined here, where the Detour types are complete, as the unique_ptrs need them to be.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point) const {
  if (!query_) return std::nullopt;
  // Holding the point to the floor's bounds lets the widening search cover the whole floor. With a
  // diagonal of 10 the limit is 21, so reach goes 1, 2, 4, 8, 16, and the last passes the
  // diagonal.
  point = glm::clamp(point, floor_.min, floor_.max);
  const dtQueryFilter filter;
  // A search looks at a limited number of polygons, so it starts small.
  for (float reach = 1; reach < 2 * glm::length(floor_.Size()) + 1; reach *= 2) {
    const Vec3 box(reach, kHeadroom, reach);
    dtPolyRef polygon = 0;
    Vec3 nearest(0);
    query_->findNearestPoly(&point.x, &box.x, &filter, &polygon, &nearest.x);
    if (polygon) return Spot{polygon, {nearest.x, floor_.min.y, nearest.z}};
  }
  return std::nullopt;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) const {
  const auto spot = Nearest(point);
  return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 start, Vec3 end) const {
  const auto from = Nearest(start), to = Nearest(end);
  if (!from || !to) return {};
  const dtQueryFilter filter;
  std::array<dtPolyRef, kMaxPathLength> corridor;
  int length = 0;

  // The search goes by the middles of edges, and may choose a detour where the way is plainly clear.
  float clearFraction = 0;
  query_->raycast(from->polygon, &from->point.x, &to->point.x, &filter, &clearFraction, nullptr, corridor.data(),
                  &length, kMaxPathLength);
  // Detour reports a huge fraction when the ray meets no wall, so 1 or more means that the end is
  // in plain reach.
  if (clearFraction >= 1) return {from->point, to->point};

  // When the end cannot be reached, Detour gives the way to the polygon nearest to it, so the path
  // may stop short of the end.
  query_->findPath(from->polygon, to->polygon, &from->point.x, &to->point.x, &filter, corridor.data(), &length,
                   kMaxPathLength);
  if (length == 0) return {};
  std::vector<Vec3> corners(kMaxPathLength);
  int count = 0;
  query_->findStraightPath(&from->point.x, &to->point.x, corridor.data(), length, &corners[0].x, nullptr, nullptr,
                           &count, kMaxPathLength);
  corners.resize(count);
  for (Vec3& corner : corners) corner.y = floor_.min.y;
  return corners;
}
