#include "engine/physics/box_collider.h"

#include "engine/core/not_built.h"

auto BoxCollider::WorldBounds() const -> Bounds {
  NOT_BUILT();
  return {};
}

auto BoxCollider::Intersect(const Ray& ray) const -> std::optional<float> {
  NOT_BUILT();
  return {};
}

void BoxCollider::OnEnabled() { NOT_BUILT(); }
