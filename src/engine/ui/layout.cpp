#include "engine/ui/layout.h"

#include "engine/core/not_built.h"

auto FractionOf(Alignment alignment) -> Vec2 {
  NOT_BUILT();
  return {};
}

void Layout::Rebuild(const Ref<SceneObject>& object) { NOT_BUILT(); }

void Layout::MarkDirty(const Ref<SceneObject>& object) { NOT_BUILT(); }

void Layout::UpdateAll() { NOT_BUILT(); }

void Layout::Register(Component* driver) { NOT_BUILT(); }

void Layout::Unregister(Component* driver) { NOT_BUILT(); }

void Layout::Arrange(SceneObject& object, const LayoutLimits& limits) { NOT_BUILT(); }

auto Layout::Resolve(Fit fit, const SceneObject& object) -> Fit {
  NOT_BUILT();
  return {};
}

bool Layout::Fits(Fit fit, int axis) {
  NOT_BUILT();
  return {};
}
