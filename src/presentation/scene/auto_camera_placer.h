// Points the camera at the room from an orbit whose radius follows the room's size.
#pragma once

#include "engine/scene/component.h"

class AutoCameraPlacer : public Component {
 public:
  // Measures the room: everything drawn on the masked layers.
  void UpdatePosition();

  LayerMask layerMask = 0;
  float zoom = 0, pitch = 45, yaw = 0;
  Vec3 offset{0}, center{0}, size{0};
  FIELDS(layerMask, zoom, pitch, yaw, offset, center, size)

 private:
  // Widgets are placed through this camera before its first update.
  void OnEnabled() override { Place(); }
  void OnUpdate() override { Place(); }
  void Place();
};
