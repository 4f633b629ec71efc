// The shapes of one rigid part, shared by all clones. They become triangles only if they are ever drawn.
#pragma once

#include "engine/content/asset.h"
#include "engine/graphics/device_resource.h"
#include "engine/graphics/shape.h"

class Mesh : public Asset {
 public:
  explicit Mesh(std::vector<Shape> shapes);

  // Shadows are kept apart, and do not count towards the bounds.
  const std::vector<Shape>& Shapes() const { return shapes_; }
  const Bounds& LocalBounds() const { return bounds_; }
  const std::vector<Shape>& Shadows() const { return shadows_; }
  bool HasSolidShapes() const { return hasSolidShapes_; }
  bool HasSeeThroughShapes() const { return hasSeeThroughShapes_; }

 private:
  friend class Device;

  std::vector<Shape> shapes_, shadows_;
  Bounds bounds_;
  bool hasSolidShapes_ = false, hasSeeThroughShapes_ = false;
  std::unique_ptr<DeviceResource> resource_;
};
