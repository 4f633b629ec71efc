/*
 * Lets renderers share a material until one asks for its own.
 */
#include "engine/graphics/renderer.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Drawable, Component);
REGISTER_CLASS(Renderer, Drawable);

void Renderer::SetMaterial(Ref<Material> shared) {
  material = shared;
  ownsMaterial_ = false;
}

Ref<Material> Renderer::OwnMaterial() {
  // Only the first call copies; SetMaterial clears the flag, so a newly shared material is copied
  // again.
  if (!std::exchange(ownsMaterial_, true)) material = material ? material->Copy() : New<Material>();
  return material;
}
