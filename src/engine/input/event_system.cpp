#include "engine/input/event_system.h"

#include "engine/core/not_built.h"

auto EventSystem::RaycastAll(Vec2 screenPosition) -> std::vector<PointerHit> {
  NOT_BUILT();
  return {};
}

bool EventSystem::IsPointerOverInterface() {
  NOT_BUILT();
  return {};
}

bool EventSystem::Enabled() {
  NOT_BUILT();
  return {};
}

void EventSystem::SetEnabled(bool enabled) { NOT_BUILT(); }

float EventSystem::DragThreshold() {
  NOT_BUILT();
  return {};
}

auto EventSystem::Focus() -> Ref<IKeyboardHandler> {
  NOT_BUILT();
  return {};
}

void EventSystem::SetFocus(Ref<IKeyboardHandler> handler) { NOT_BUILT(); }
