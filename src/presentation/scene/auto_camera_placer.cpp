/*
 * UpdatePosition measures the room and stores its centre and size; Place turns these into a camera
 * position and rotation on every update.
 */
#include "presentation/scene/auto_camera_placer.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"

REGISTER_CLASS(AutoCameraPlacer, Component);

void AutoCameraPlacer::Place() {
  const Vec3 direction = FromEuler({pitch, yaw, 0}) * -kForward;
  // The radius is the room's diagonal less the zoom: a size of (3, 0, 4) and a zoom of 1 give 4.
  const float distance = glm::length(size) - zoom;
  Owner()->SetPosition(center + offset + direction * distance);
  Owner()->SetRotation(FromEuler({pitch, yaw, 0}));
}

void AutoCameraPlacer::UpdatePosition() {
  std::optional<Bounds> room;
  for (const auto& renderer : Scene::FindAll<Renderer>()) {
    if (!(layerMask & MaskOf(renderer->Owner()->layer))) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!room) room = bounds;
    room->Encapsulate(bounds.min);
    room->Encapsulate(bounds.max);
  }
  // With nothing to measure, the last centre and size stay in force.
  if (!room) return;
  center = room->Center();
  size = room->Size();
}
