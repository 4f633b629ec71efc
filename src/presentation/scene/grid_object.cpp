/*
 * Rounds an object's position to a grid cell and its rotation to steps, again whenever its world
 * matrix changes.
 */
#include "presentation/scene/grid_object.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(GridObjectData, Asset);
REGISTER_CLASS(GridObject, Component);

void GridObjectData::Snap(SceneObject& object) const {
  const Quat turn = FromEuler(rotation);
  const Vec3 onGrid = turn * (object.Position() * scale) + offset;
  const Vec3 cell(RoundToInt(onGrid.x), yOffset, RoundToInt(onGrid.z));
  // Undoes offset, turn and scale in reverse order, so no part of scale may be zero. By default x
  // = 2.3 becomes 2.8, rounds to 3 and returns as 2.5.
  const Vec3 position = glm::inverse(turn) * (cell - offset) / scale;
  object.SetPosition(position);

  // Here x decides the facing: 2.5 gives 0 degrees, 2.0 gives 90.
  const Vec3 degrees = snapRotationToGrid ? kUp * (90 - 180 * glm::fract(position.x)) : ToEuler(object.Rotation());
  object.SetRotation(FromEuler(Stepped(degrees - rotationOffset) + rotationOffset));
  if (overrideScale) object.SetLocalScale(objectScale);
}

Vec3 GridObjectData::Stepped(Vec3 degrees) const {
  for (int axis = 0; axis < 3; ++axis) {
    const float step = rotationSnap[axis];
    if (step != 0 && (ToInt(rotationSnapAxis) & (1 << axis)))
      degrees[axis] = static_cast<float>(RoundToInt(degrees[axis] / step)) * step;
  }
  return degrees;
}

void GridObject::OnUpdate() {
  if (snapped == Owner()->LocalToWorld()) return;
  data->Snap(*Owner());
  // Stored after snapping, or the snap itself would look like a move.
  snapped = Owner()->LocalToWorld();
}
