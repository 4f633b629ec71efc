#include "ui/widgets/custom_button.h"

#include "engine/core/not_built.h"

void CustomButton::SetCanClick(ClickFilter predicate) { NOT_BUILT(); }

void CustomButton::SetCanClickEquals(const std::string& other) { NOT_BUILT(); }

void CustomButton::RemoveCanClick() { NOT_BUILT(); }

void CustomButton::OnPointerDown(PointerEvent& eventData) { NOT_BUILT(); }

void CustomButton::OnPointerUp(PointerEvent& eventData) { NOT_BUILT(); }

void CustomButton::OnPointerClick(PointerEvent& eventData) { NOT_BUILT(); }

void CustomButton::AnimateOnPointerDown() { NOT_BUILT(); }

void CustomButton::AnimateOnPointerUp() { NOT_BUILT(); }

void CustomButton::SetHeld(bool held) { NOT_BUILT(); }
