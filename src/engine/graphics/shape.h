// One rounded solid of a model, centred on its origin, and how it becomes triangles.
#pragma once

#include <vector>

#include "engine/core/math.h"

struct Shape {
  enum class Kind { Box, Cylinder, Cone, Capsule, Sphere, Dome, Torus, Lathe, Quad, BlobShadow };

  Kind kind = Kind::Box;
  Vec3 size{1};
  Color color, topColor;
  float round = 0, corner = 0, taper = 1, wall = 0, arc = 360;
  float glow = 0, gloss = 0;
  std::vector<float> profile;
  Mat4 placement{1};

  // Takes a lathe's pairs of radius and height, and sizes and centres the shape to fit them. Throws if they are too
  // few.
  void SetProfile(std::vector<float> pairs);
  Bounds PlacedBounds() const { return Bounds{size * -0.5f, size * 0.5f}.Transformed(placement); }
  bool IsSeeThrough() const { return color.a < 1 || topColor.a < 1; }
};

struct MeshVertex {
  Vec3 position, normal;
  Color color;
  float glow, gloss;
};

struct Triangles {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // Clockwise, seen from outside.
};

float LargestScale(const Mat4& matrix);
// Appends the shape's surface, with just enough sides for its curves to look round at that scale.
void Tessellate(const Shape& shape, float pixelsPerUnit, Triangles& triangles);
