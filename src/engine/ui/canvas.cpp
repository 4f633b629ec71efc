#include "engine/ui/canvas.h"

#include "engine/core/not_built.h"

auto Canvas::WillRender() -> Signal<>& {
  NOT_BUILT();
  static Signal<> none{};
  return none;
}

void Canvas::ForceUpdateAll() { NOT_BUILT(); }

auto Canvas::RootOf(const Ref<SceneObject>& object) -> Ref<Canvas> {
  NOT_BUILT();
  return {};
}

auto Canvas::Roots() -> std::vector<Ref<Canvas>> {
  NOT_BUILT();
  return {};
}

bool Canvas::IsRoot() const {
  NOT_BUILT();
  return {};
}

auto Canvas::ViewCamera() const -> Ref<Camera> {
  NOT_BUILT();
  return {};
}

float Canvas::ScaleFactor() const {
  NOT_BUILT();
  return {};
}

void Canvas::SetScaleFactor(float factor) { NOT_BUILT(); }

auto Canvas::PixelRect() const -> Rect {
  NOT_BUILT();
  return {};
}

void Canvas::OnEnabled() { NOT_BUILT(); }

void Canvas::OnDisabled() { NOT_BUILT(); }

void Canvas::Place() { NOT_BUILT(); }
