// The base of everything drawn in the world: it has bounds, a sorting order and a material.
#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"

class Renderer : public Drawable {
 public:
  virtual Bounds LocalBounds() const = 0;
  virtual Bounds WorldBounds() const { return LocalBounds().Transformed(Owner()->LocalToWorld()); }
  DrawPlacement Placement() const override { return {DrawPlacement::Space::World, sortingOrder}; }

  // Null stands for the plain lit material.
  Ref<Material> SharedMaterial() const { return material; }
  void SetMaterial(Ref<Material> shared);
  // This renderer's own copy, made on first use, which can be changed without affecting others.
  Ref<Material> OwnMaterial();
  SurfaceLook Look() const { return SurfaceLook::Of(material.Get(), properties); }

  // Orders what is see-through; within one order the farthest is drawn first.
  int sortingOrder = 0;
  // These win over the material's.
  MaterialProperties properties;

 private:
  OptionalRef<Material> material;
  bool ownsMaterial_ = false;
  FIELDS(sortingOrder, properties, material)
};
