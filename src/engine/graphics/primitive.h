// The elements that models are written in: <Box/>, <Sphere/> and the rest. One outside any Model draws itself.
#pragma once

#include "engine/graphics/mesh_renderer.h"

class Primitive : public MeshRenderer {
 protected:
  explicit Primitive(Shape::Kind kind) : kind_(kind) {}
  void OnTemplateLoaded() override;

 private:
  Shape ToShape() const;
  Vec3 FullSize() const;

  Shape::Kind kind_;
  std::vector<float> size, profile;
  std::optional<Color> color, topColor;
  float shade = 1;
  float round = 0.02f, corner = 0, taper = 1, wall = 0, arc = 360;
  float glow = 0, gloss = 0;
  FIELDS(size, profile, color, topColor, shade, round, corner, taper, wall, arc, glow, gloss)
};
