// The base of buttons, toggles, sliders and text fields. A control catches the pointer in its own rectangle.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class Control : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  bool greyWhenDisabled = true;

  // Also false below a group that is not.
  bool IsInteractable() const;
  virtual bool CatchesPointer() const { return true; }
  void OnPointerDown(PointerEvent& event) override {}
  void OnPointerUp(PointerEvent& event) override {}

  FIELDS(interactable, greyWhenDisabled)
};
