#include "engine/ui/screen_space.h"

#include "engine/core/not_built.h"

auto ScreenSpace::ToScreen(const Ref<SceneObject>& object, Vec3 worldPoint) -> Vec2 {
  NOT_BUILT();
  return {};
}

auto ScreenSpace::ToWorld(const Ref<SceneObject>& object, Vec2 screenPoint) -> Vec3 {
  NOT_BUILT();
  return {};
}

auto ScreenSpace::ToLocal(const Ref<SceneObject>& object, Vec2 screenPoint) -> Vec2 {
  NOT_BUILT();
  return {};
}

bool ScreenSpace::Contains(const Ref<SceneObject>& object, Vec2 screenPoint) {
  NOT_BUILT();
  return {};
}

auto ScreenSpace::RectOf(const Ref<SceneObject>& object) -> Rect {
  NOT_BUILT();
  return {};
}

auto ScreenSpace::VisibleRectOf(const Ref<SceneObject>& object) -> std::optional<Rect> {
  NOT_BUILT();
  return {};
}
