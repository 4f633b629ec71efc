// A box on a treatment station that takes a dragged customer.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class CustomerStationDragArea : public Component,
                                public IPointerEnterHandler,
                                public IPointerExitHandler,
                                public IDropHandler {
 public:
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnDrop(PointerEvent& event) override;

 private:
  bool TryTakeDraggedCustomer();
};
