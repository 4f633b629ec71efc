// The area over a VIP's figure: a tap pokes it, and a sideways drag turns it.
#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class VIPGestureInput : public Component,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  Signal<> onClick;
  Signal<float> onSwipeHorizontal;  // Degrees.

  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override {}
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override {}

 private:
  float degreesPerPixel = 0.5f;
  FIELDS(degreesPerPixel)
};
