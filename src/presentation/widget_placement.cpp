#include "presentation/widget_placement.h"

#include "engine/core/not_built.h"

auto LocalPointOf(const Ref<SceneObject>& space, Vec3 worldPoint) -> Vec3 {
  NOT_BUILT();
  return {};
}

void PlaceAbove(const Ref<SceneObject>& widget, Vec3 worldPoint, Vec2 offset) { NOT_BUILT(); }

void WorldPin::Pin(const Ref<SceneObject>& widget, Vec3 worldPoint, Vec2 offset) { NOT_BUILT(); }

void WorldPin::OnLateUpdate() { NOT_BUILT(); }
