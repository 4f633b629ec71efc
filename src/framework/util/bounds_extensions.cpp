#include "framework/util/bounds_extensions.h"

#include "engine/core/not_built.h"

auto TryGetBoundsRelative(const Ref<SceneObject>& rect, const Ref<SceneObject>& other) -> Bounds {
  NOT_BUILT();
  return {};
}

auto GetTransformRect(const Ref<SceneObject>& rect) -> Rect {
  NOT_BUILT();
  return {};
}

auto GetCorners(const Bounds& box) -> std::array<Vec3, 4> {
  NOT_BUILT();
  return {};
}

bool FullyWithin(const Bounds& first, const Bounds& container) {
  NOT_BUILT();
  return {};
}

auto DeltaWithin(const Bounds& first, const Bounds& container) -> Vec4 {
  NOT_BUILT();
  return {};
}
