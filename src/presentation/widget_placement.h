// Places widgets of the level's canvas over points of the room.
#pragma once

#include "engine/scene/component.h"

// Where a point of the room is seen, in the space of an object of the canvas.
Vec3 LocalPointOf(const Ref<SceneObject>& space, Vec3 worldPoint);
// The offset is in canvas units.
void PlaceAbove(const Ref<SceneObject>& widget, Vec3 worldPoint, Vec2 offset = Vec2(0));

// Keeps a widget over a fixed point, also when the window is resized or the camera moves.
class WorldPin : public Component {
 public:
  static void Pin(const Ref<SceneObject>& widget, Vec3 worldPoint, Vec2 offset = Vec2(0));

 private:
  void OnLateUpdate() override;

  Vec3 worldPoint_{0};
  Vec2 offset_{0};
};
