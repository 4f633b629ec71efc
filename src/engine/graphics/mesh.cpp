/*
 * Sorts the given shapes into drawn ones and shadows, and measures only the drawn ones.
 */
#include "engine/graphics/mesh.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Mesh, Asset);

Mesh::Mesh(std::vector<Shape> shapes) {
  for (Shape& shape : shapes) {
    if (shape.kind == Shape::Kind::BlobShadow) {
      shadows_.push_back(std::move(shape));
      continue;
    }
    const Bounds placed = shape.PlacedBounds();
    // The first shape replaces the default bounds, which would otherwise be counted in.
    if (shapes_.empty()) bounds_ = placed;
    bounds_.Encapsulate(placed.min);
    bounds_.Encapsulate(placed.max);
    (shape.IsSeeThrough() ? hasSeeThroughShapes_ : hasSolidShapes_) = true;
    shapes_.push_back(std::move(shape));
  }
}
