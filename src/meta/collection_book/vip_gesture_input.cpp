/*
 * Turns pointer events into signals: a click during a drag is dropped, and at the default scale 40
 * pixels sideways send 20 degrees.
 */
#include "meta/collection_book/vip_gesture_input.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(VIPGestureInput, Component);

void VIPGestureInput::OnPointerClick(PointerEvent& event) {
  if (!event.dragging) onClick();
}

void VIPGestureInput::OnDrag(PointerEvent& event) { onSwipeHorizontal(event.delta.x * degreesPerPixel); }
