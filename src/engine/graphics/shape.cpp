/*
 * Turns a Shape into triangles. Tessellate gets a Sweep from Profiler and an outline from Outline,
 * then crosses them into a grid with a row for each profile point and a column for each outline
 * point. SweptVertex works out each vertex, and PlaceAndJoin moves the grid into the model's space
 * and links neighbours. The order of rows and columns decides which way triangles face, so it must
 * not change. Quads bring their own small grid, and blob shadows add no triangles.
 */
#include "engine/graphics/shape.h"

// Every solid is one outline, a rounded rectangle seen from above, swept along a profile from the bottom to the top.
namespace {

constexpr float kQuarterTurn = glm::half_pi<float>();

struct ProfilePoint {
  float inset;  // From the outline; half the width or more is the axis.
  float y;
  Vec2 normal;  // Outwards and upwards.
};

// When the corner radius equals both half sizes, the outline is a circle.
struct Sweep {
  Vec2 halfSize;
  float cornerRadius;
  std::vector<ProfilePoint> profile;
  Vec3 stretch{1};  // Makes ellipses of circles.
};

// Chooses the profile for a shape's kind. It keeps a reference, so the shape must outlive it.
class Profiler {
 public:
  Profiler(const Shape& shape, float pixelsPerUnit)
      : shape_(shape), scale_(pixelsPerUnit * LargestScale(shape.placement)) {}

  int StepsPerQuarter(float radius) const {
    // The gap between chord and arc shrinks with the square of the steps, hence the root. A radius
    // of 60 pixels gives 6 steps, and one of 1 pixel still gets 1.
    return std::clamp(RoundToInt(std::sqrt(radius * scale_ * kFineness)), 1, kMostSteps);
  }

  Sweep Build() const {
    const Vec3 half = shape_.size * 0.5f;
    // Depth comes from stretching a circle: half sizes of 2 in x and 1 in z give a factor of 0.5.
    const Vec3 oval(1, 1, half.z / half.x);
    switch (shape_.kind) {
      case Shape::Kind::Cylinder: return {Vec2(half.x), half.x, Walls(half.x, half.y, shape_.round), oval};
      case Shape::Kind::Capsule: return {Vec2(half.x), half.x, Walls(half.x, half.y, half.x), oval};
      case Shape::Kind::Sphere: return {Vec2(half.x), half.x, Walls(half.x, half.x, half.x), half / half.x};
      // The dome's profile is as high as its radius, so for a width of 2 and a height of 3 it is 1
      // high and stretched by 3.
      case Shape::Kind::Dome: return {Vec2(half.x), half.x, Dome(half.x), oval * Vec3(1, shape_.size.y / half.x, 1)};
      case Shape::Kind::Cone: return Turned({half.x, -half.y, 0, half.y}, oval);
      case Shape::Kind::Lathe: return Turned(shape_.profile, Vec3(1));
      case Shape::Kind::Torus: return {Vec2(half.x), half.x, Tube(half.y), oval};
      default: break;
    }
    const float narrowest = std::min(half.x, half.z);
    // The upright corners are at least as round as the edges, but never rounder than the narrower
    // half side allows.
    const float corner = std::min(std::max(shape_.corner, std::min(shape_.round, half.y)), narrowest);
    return {{half.x, half.z}, corner, Walls(narrowest, half.y, shape_.round)};
  }

 private:
  using Profile = std::vector<ProfilePoint>;
  static constexpr float kFineness = 0.6f;  // Keeps a chord within half a pixel of its arc.
  static constexpr int kMostSteps = 8;
  // An inset this large makes SweptVertex clamp to the axis, which closes a bottom, a floor or a
  // top.
  static constexpr float kAxis = 1e6f;
  // About 53 degrees: a bend of 45 is smoothed, and one of 90 stays an edge.
  static constexpr float kSmoothJointCosine = 0.6f;

  // Quarter turns count from the outward direction, upwards.
  void AddArc(Profile& profile, float centreInset, float centreY, float radius, int fromQuarter, int toQuarter) const {
    // Both ends are included. A radius of 0 still gives points in one place with different
    // normals, which is how a sharp edge is made.
    const int steps = StepsPerQuarter(radius) * (toQuarter - fromQuarter);
    for (int i = 0; i <= steps; ++i) {
      const float angle = Lerp(fromQuarter, toQuarter, static_cast<float>(i) / steps) * kQuarterTurn;
      const Vec2 normal(std::cos(angle), std::sin(angle));
      profile.push_back({centreInset - normal.x * radius, centreY + normal.y * radius, normal});
    }
  }

  // Goes from the bottom's centre up the outside to the top. With a wall it turns over the lip and
  // down the inside to a floor, and without one it closes the top.
  Profile Walls(float halfWidth, float halfHeight, float round) const {
    const float wall = std::min(shape_.wall, halfWidth);
    // The limits keep the lower and upper arcs from overlapping. A capsule asks for its half width
    // and so gets round ends.
    round = std::min({round, halfWidth, halfHeight});
    // The outer and inner arcs share the wall's thickness: a wall of 0.1 with a rounding of 0.08
    // gets a lip of 0.05.
    const float lip = wall > 0 ? std::min(round, wall / 2) : round;

    Profile profile{{kAxis, -halfHeight, {0, -1}}};
    AddArc(profile, round, round - halfHeight, round, -1, 0);
    AddArc(profile, lip, halfHeight - lip, lip, 0, 1);
    float top = halfHeight;
    if (wall > 0) {
      AddArc(profile, wall - lip, halfHeight - lip, lip, 1, 2);
      // The floor is as thick as the wall, or as the bottom's rounding if that is larger, but
      // stays at or below the start of the lip.
      top = std::min(std::max(wall, round) - halfHeight, halfHeight - lip);
      // Two points in one place, facing inwards and then up, keep the crease at the floor sharp.
      profile.push_back({wall, top, {-1, 0}});
      profile.push_back({wall, top, {0, 1}});
    }
    profile.push_back({kAxis, top, {0, 1}});
    return profile;
  }

  Profile Dome(float radius) const {
    // The flat base ends where the arc begins, with another normal, so the rim stays sharp.
    Profile profile{{kAxis, -radius / 2, {0, -1}}, {0, -radius / 2, {0, -1}}};
    AddArc(profile, radius, -radius / 2, radius, 0, 1);
    return profile;
  }

  Profile Tube(float radius) const {
    Profile profile;
    // A full turn that starts and ends on the inner side. For a width of 2 and a height of 0.5 the
    // tube's radius is 0.25 and the hole's is 0.5.
    AddArc(profile, radius, 0, radius, -2, 2);
    return profile;
  }

  // Joins pairs of radius and height, closed at both ends. Gentle bends are shaded smoothly and sharp ones stay edges.
  static Sweep Turned(const std::vector<float>& numbers, Vec3 stretch) {
    std::vector<Vec2> points{{0, numbers[1]}};
    float widest = 0;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
      points.emplace_back(numbers[i], numbers[i + 1]);
      widest = std::max(widest, numbers[i]);
    }
    points.emplace_back(0, points.back().y);
    // Repeated points would give a segment of no length, which cannot be normalised. One arises
    // here whenever the profile itself starts or ends on the axis.
    points.erase(std::unique(points.begin(), points.end()), points.end());

    Profile profile;
    for (size_t i = 1; i < points.size(); ++i) {
      // The normal lies to the right of the direction of travel, so a segment going up faces
      // outwards. Pairs therefore have to run from the bottom to the top along the outside.
      const Vec2 along = glm::normalize(points[i] - points[i - 1]), normal(along.y, -along.x);
      if (!profile.empty() && glm::dot(profile.back().normal, normal) > kSmoothJointCosine) {
        // A gentle joint keeps one point with the averaged normal; a sharp one gets a second point
        // in the same place.
        profile.back().normal = glm::normalize(profile.back().normal + normal);
      } else {
        profile.push_back({widest - points[i - 1].x, points[i - 1].y, normal});
      }
      profile.push_back({widest - points[i].x, points[i].y, normal});
    }
    return {Vec2(widest), widest, std::move(profile), stretch};
  }

  const Shape& shape_;
  float scale_;
};

struct OutlinePoint {
  Vec2 direction;  // The normal, in x and z.
  Vec2 corner;     // Which corner it belongs to.
};

// From +z round through +x, with the first point repeated at the end.
std::vector<OutlinePoint> Outline(const Shape& shape, int stepsPerQuarter) {
  std::vector<OutlinePoint> outline;
  const auto add = [&](float angle, Vec2 corner) { outline.push_back({{std::sin(angle), std::cos(angle)}, corner}); };
  if (shape.kind != Shape::Kind::Box) {
    // A round outline is centred on +z. An arc of 90 with 4 steps per quarter runs from -45 to 45
    // degrees in 4 steps.
    const int steps = std::max(2, CeilToInt(std::max(2, stepsPerQuarter) * shape.arc / 90));
    for (int i = 0; i <= steps; ++i) add(glm::radians(shape.arc) * (static_cast<float>(i) / steps - 0.5f), Vec2(0));
    return outline;
  }
  const Vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  // Neighbouring corners both include the direction of the side between them, which keeps that
  // side flat.
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int i = 0; i <= stepsPerQuarter; ++i) {
      add((quarter + static_cast<float>(i) / stepsPerQuarter) * kQuarterTurn, corners[quarter]);
    }
  }
  outline.push_back(outline.front());
  return outline;
}

MeshVertex SweptVertex(const Shape& shape, const Sweep& sweep, const ProfilePoint& point, const OutlinePoint& around) {
  // An inset first uses up the corner radius and then shrinks the core. With a half size of 1 and
  // a radius of 0.2, an inset of 0.1 leaves a radius of 0.1 round a core of 0.8, and one of 0.5
  // leaves a sharp core of 0.5.
  const float radius = std::max(sweep.cornerRadius - point.inset, 0.0f);
  const Vec2 core = glm::max(sweep.halfSize - point.inset - radius, Vec2(0));
  const Vec2 flat = around.corner * core + around.direction * radius;
  Vec3 position = Vec3(flat.x, point.y, flat.y) * sweep.stretch;
  Vec3 normal = Vec3(around.direction.x * point.normal.x, point.normal.y, around.direction.y * point.normal.x);
  // Normals divide where positions multiply, so they stay perpendicular to a stretched surface.
  // PlaceAndJoin brings them back to unit length.
  normal /= sweep.stretch;

  const float height = Clamp01(position.y / shape.size.y + 0.5f);
  // Sides that narrow upwards face a little up. This uses the position before it is narrowed
  // below.
  normal.y += (normal.x * position.x + normal.z * position.z) * (1 - shape.taper) / shape.size.y;
  // A taper of 0.5 leaves three quarters of the width at half the height.
  const float width = Lerp(1, shape.taper, height);
  position *= Vec3(width, 1, width);
  return {position, normal, Lerp(shape.color, shape.topColor, height), shape.glow, shape.gloss};
}

// Where a ring closes on the axis, or two rings meet, triangles have no area and are left out.
void AddTriangle(Triangles& triangles, uint32_t a, uint32_t b, uint32_t c) {
  constexpr float kLeastArea = 1e-9f;
  const Vec3 origin = triangles.vertices[a].position;
  const Vec3 span = glm::cross(triangles.vertices[b].position - origin, triangles.vertices[c].position - origin);
  // The length of the cross product is twice the triangle's area.
  if (glm::length(span) > kLeastArea) triangles.indices.insert(triangles.indices.end(), {a, b, c});
}

// Rows of vertices, bottom first, become a sheet of triangles in the model's space.
void PlaceAndJoin(const Shape& shape, std::vector<MeshVertex> grid, uint32_t columns, Triangles& triangles) {
  // The inverse transpose keeps normals perpendicular under uneven scaling.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(shape.placement)));
  // A mirroring placement turns triangles round, so left and right are swapped to turn them back.
  const bool mirrored = glm::determinant(forNormals) < 0;
  // Indices count from here, after the vertices of shapes added earlier.
  const uint32_t first = triangles.vertices.size();
  // A mesh is made of many shapes: grow by doubling, for the sake of a room's first picture.
  const auto makeRoom = [](auto& list, size_t more) {
    if (list.capacity() < list.size() + more) list.reserve(std::max(list.size() + more, 2 * list.capacity()));
  };
  makeRoom(triangles.vertices, grid.size());
  makeRoom(triangles.indices, 6 * grid.size());
  for (MeshVertex& vertex : grid) {
    vertex.position = shape.placement * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(forNormals * vertex.normal);
    triangles.vertices.push_back(vertex);
  }
  for (uint32_t i = 0; i + columns < grid.size(); ++i) {
    // The last column has no neighbour to its right; joining it would link it to the next row.
    if ((i + 1) % columns == 0) continue;
    uint32_t left = first + i, right = left + 1;
    if (mirrored) std::swap(left, right);
    AddTriangle(triangles, left, right, right + columns);
    AddTriangle(triangles, left, right + columns, left + columns);
  }
}

void TessellateQuad(const Shape& shape, Triangles& triangles) {
  std::vector<MeshVertex> grid;
  // The bottom pair comes before the top pair, as PlaceAndJoin expects of two columns.
  for (const Vec2& corner : {Vec2(1, -1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Color color = corner.y < 0 ? shape.color : shape.topColor;
    grid.push_back({Vec3(corner, 0) * shape.size * 0.5f, -kForward, color, shape.glow, shape.gloss});
  }
  PlaceAndJoin(shape, std::move(grid), 2, triangles);
}

}  // namespace

// Centres the profile on its own height and moves the placement by as much, so the shape stays
// where it was written. Pairs of 0.5 0 and 0.3 2 become heights of -1 and 1, a size of 1 by 2 by 1
// and a move up by 1. The move adds to the placement, so a second call would shift the shape
// again.
void Shape::SetProfile(std::vector<float> pairs) {
  if (pairs.size() < 4 || pairs.size() % 2 != 0) throw std::runtime_error("a profile is two or more pairs of numbers");
  Bounds span{Vec3(0, pairs[1], 0), Vec3(0, pairs[1], 0)};
  for (size_t i = 0; i < pairs.size(); i += 2) span.Encapsulate({pairs[i], pairs[i + 1], 0});
  for (size_t i = 1; i < pairs.size(); i += 2) pairs[i] -= span.Center().y;
  // The lower limit keeps SweptVertex from dividing by a height of zero.
  size = glm::max(Vec3(span.max.x * 2, span.Size().y, span.max.x * 2), Vec3(1e-4f));
  placement = glm::translate(placement, kUp * span.Center().y);
  profile = std::move(pairs);
}

float LargestScale(const Mat4& matrix) {
  // The first three columns are the scaled axes, so their lengths are the scales: 1, 3 and 2 give
  // 3.
  return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

void Tessellate(const Shape& shape, float pixelsPerUnit, Triangles& triangles) {
  if (shape.kind == Shape::Kind::BlobShadow) return;
  if (shape.kind == Shape::Kind::Quad) return TessellateQuad(shape, triangles);

  const Profiler profiler(shape, pixelsPerUnit);
  const Sweep sweep = profiler.Build();
  // An oval deeper than it is wide gets its steps from the longer radius, so its ends stay smooth.
  const auto outline = Outline(shape, profiler.StepsPerQuarter(sweep.cornerRadius * std::max(1.0f, sweep.stretch.z)));
  std::vector<MeshVertex> grid;
  grid.reserve(sweep.profile.size() * outline.size());
  for (const ProfilePoint& point : sweep.profile) {
    for (const OutlinePoint& around : outline) grid.push_back(SweptVertex(shape, sweep, point, around));
  }
  PlaceAndJoin(shape, std::move(grid), outline.size(), triangles);
}
