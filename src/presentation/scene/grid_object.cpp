#include "presentation/scene/grid_object.h"

#include "engine/core/not_built.h"

void GridObjectData::Snap(SceneObject& object) const { NOT_BUILT(); }

auto GridObjectData::Stepped(Vec3 degrees) const -> Vec3 {
  NOT_BUILT();
  return {};
}

void GridObject::OnUpdate() { NOT_BUILT(); }
