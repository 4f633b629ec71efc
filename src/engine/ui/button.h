// A control that reports clicks. The kit's buttons are CustomButtons, which add the sound and the press.
#pragma once

#include "engine/ui/control.h"

class Button : public Control, public IPointerClickHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(PointerEvent& event) override;
};
