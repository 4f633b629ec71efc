#include "engine/physics/physics.h"

#include "engine/core/not_built.h"

auto Physics::Raycast(const Ray& ray, LayerMask layers, float maxDistance) -> std::optional<RaycastHit> {
  NOT_BUILT();
  return {};
}

auto Physics::RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) -> std::vector<RaycastHit> {
  NOT_BUILT();
  return {};
}
