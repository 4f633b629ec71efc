// Finds what lies under the pointer, and turns presses and moves into calls on the handlers there.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class EventSystem {
 public:
  // Everything that catches the pointer at a screen position, front-most first.
  static std::vector<PointerHit> RaycastAll(Vec2 screenPosition);
  static bool IsPointerOverInterface();
  // While off, no handler is called; polling still works.
  static bool Enabled();
  static void SetEnabled(bool enabled);
  // Pixels that a press must travel to become a drag.
  static float DragThreshold();

  static Ref<IKeyboardHandler> Focus();
  static void SetFocus(Ref<IKeyboardHandler> handler);

  // Calls the object's running handlers of that kind, and is false when it has none: Send<IDragHandler>(list, event).
  template <class Handler>
  static bool Send(Ref<SceneObject> target, PointerEvent& event) {
    const auto handlers = HandlersOn<Handler>(target);
    for (const auto& handler : handlers) Guarded([&] { (*handler.*Handler::kMethod)(event); });
    return !handlers.empty();
  }
  // The object or its nearest ancestor that has such a handler.
  template <class Handler>
  static Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
  }
  // Sends to that object, and returns it.
  template <class Handler>
  static Ref<SceneObject> SendUpwards(Ref<SceneObject> object, PointerEvent& event) {
    object = FindHandler<Handler>(object);
    Send<Handler>(object, event);
    return object;
  }

 private:
  template <class Handler>
  static std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (auto handler = component.template As<Handler>()) handlers.push_back(handler);
    }
    return handlers;
  }
};
