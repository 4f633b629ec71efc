// Keeps an object of the room on a grid, and its rotation on steps.
#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

ENUM(SnapAxis, None, X = 1, Y = 2, Z = 4, All = 7);

class GridObjectData : public Asset {
 public:
  void Snap(SceneObject& object) const;

  Vec3 offset{0.5f, 0, 0.5f};
  Vec3 rotation{0};  // Degrees.
  Vec3 scale{1};
  int32_t yOffset = 0;
  bool snapRotationToGrid = false;
  Vec3 rotationOffset{0};
  Vec3 rotationSnap{0};  // 0 leaves an axis free.
  SnapAxis rotationSnapAxis = SnapAxis::All;
  bool overrideScale = false;
  Vec3 objectScale{1};
  FIELDS(offset, rotation, scale, yOffset, snapRotationToGrid, rotationOffset, rotationSnap, rotationSnapAxis,
         overrideScale, objectScale)

 private:
  Vec3 Stepped(Vec3 degrees) const;
};

class GridObject : public Component {
 public:
  Ref<GridObjectData> data;
  FIELDS(data)

 private:
  void OnUpdate() override;

  std::optional<Mat4> snapped;  // Its placement after the last snap.
};
