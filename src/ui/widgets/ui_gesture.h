// Turns the taps and drags on an area into a click and swipe distances.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class UIGesture : public Component, public IPointerClickHandler, public IBeginDragHandler, public IDragHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override { lastDragPos = event.position; }
  void OnDrag(PointerEvent& event) override;

  bool interactable = true;
  Signal<> onClick;
  Signal<float> onSwipeHorizontal, onSwipeVertical;  // Pixels since the last step.

 private:
  FIELDS(interactable)

  Vec2 lastDragPos{0};
};
