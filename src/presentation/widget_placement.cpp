/*
 * Converts room points to canvas positions through the main camera and keeps pinned widgets there.
 * Pin stores the point and offset, and each late update places the widget again from them.
 */
#include "presentation/widget_placement.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_space.h"

REGISTER_CLASS(WorldPin, Component);

Vec3 LocalPointOf(const Ref<SceneObject>& space, Vec3 worldPoint) {
  const auto camera = Camera::Main();
  // With no camera the widget lands at its offset from the parent's origin.
  if (!camera) return Vec3(0);
  return {ScreenSpace::ToLocal(space, camera->WorldToScreenPoint(worldPoint)), 0};
}

void PlaceAbove(const Ref<SceneObject>& widget, Vec3 worldPoint, Vec2 offset) {
  widget->SetLocalPosition(LocalPointOf(widget->Parent(), worldPoint) + Vec3(offset, 0));
}

void WorldPin::Pin(const Ref<SceneObject>& widget, Vec3 worldPoint, Vec2 offset) {
  auto pin = widget->GetComponent<WorldPin>();
  // Reusing the pin lets a second call move the widget.
  if (!pin) pin = widget->AddComponent<WorldPin>();
  pin->worldPoint_ = worldPoint;
  pin->offset_ = offset;
  PlaceAbove(widget, worldPoint, offset);
}

void WorldPin::OnLateUpdate() { PlaceAbove(Owner(), worldPoint_, offset_); }
