// Ray casts against the enabled box colliders.
#pragma once

#include "engine/physics/box_collider.h"

struct RaycastHit {
  Ref<BoxCollider> collider;
  Vec3 point{0};
  float distance = 0;
};

namespace Physics {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers, float maxDistance = kAnyDistance);
// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers = kAllLayers, float maxDistance = kAnyDistance);

// For colliders, as they are enabled.
void Add(BoxCollider* collider);

}  // namespace Physics
