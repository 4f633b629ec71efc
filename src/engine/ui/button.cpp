/*
 * Raises onClick for a pointer click, dropping it while inactive, disabled or not interactable.
 */
#include "engine/ui/button.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Button, Control);

void Button::OnPointerClick(PointerEvent& event) {
  if (IsActiveAndEnabled() && IsInteractable()) onClick();
}
