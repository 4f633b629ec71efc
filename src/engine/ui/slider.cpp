#include "engine/ui/slider.h"

#include "engine/core/not_built.h"

void Slider::SetValue(float newValue) { NOT_BUILT(); }

void Slider::SetValueWithoutNotify(float newValue) { NOT_BUILT(); }

void Slider::SetMinValue(float limit) { NOT_BUILT(); }

void Slider::SetMaxValue(float limit) { NOT_BUILT(); }

void Slider::SetWholeNumbers(bool whole) { NOT_BUILT(); }

void Slider::OnPointerDown(PointerEvent& event) { NOT_BUILT(); }

void Slider::OnPotentialDrag(PointerEvent& event) { NOT_BUILT(); }

void Slider::OnDrag(PointerEvent& event) { NOT_BUILT(); }

void Slider::OnCreated() { NOT_BUILT(); }

void Slider::ShowValue() { NOT_BUILT(); }
