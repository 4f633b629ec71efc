/*
 * Passes on clicks and drag distances while interactable.
 */
#include "ui/widgets/ui_gesture.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(UIGesture, Component);

void UIGesture::OnPointerClick(PointerEvent& event) {
  if (interactable) onClick();
}

void UIGesture::OnDrag(PointerEvent& event) {
  if (!interactable) return;
  // The exchange stores the new position and returns the old: x going 100, 130, 125 gives 30, then
  // -5.
  const Vec2 swipe = event.position - std::exchange(lastDragPos, event.position);
  onSwipeHorizontal(swipe.x);
  onSwipeVertical(swipe.y);
}
