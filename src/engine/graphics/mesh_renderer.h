// Draws a mesh. Templates use its subclasses: Model, and the primitives that models are made of.
#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

class MeshRenderer : public Renderer {
 public:
  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

  OptionalRef<Mesh> mesh;
  Color tint;  // Multiplies the colours; a field, so that clips can animate it.
  FIELDS(mesh, tint)
};
