/*
 * Keeps a number within its limits and mirrors it in a fill amount and a handle's anchors. Every
 * change of value or limits ends in SetValueWithoutNotify, which bounds the number and refreshes
 * the display; SetValue adds the signal. Presses and drags share OnDrag, which turns the pointer's
 * place along the handle's parent into a fraction of the range.
 */
#include "engine/ui/slider.h"

#include "engine/core/class_registry.h"
#include "engine/input/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"

REGISTER_CLASS(Slider, Control);

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // NaN would pass through the clamp, so it becomes the minimum. The upper bound is raised to the
  // minimum at least, as std::clamp is undefined for crossed limits: with 5 and 3 the value is 5.
  value = std::isnan(newValue) ? minValue : std::clamp(newValue, minValue, std::max(minValue, maxValue));
  if (wholeNumbers) value = RoundToInt(value);
  ShowValue();
}

void Slider::SetMinValue(float limit) {
  minValue = limit;
  // Setting the same value again bounds it anew and moves the handle, but signals only if the
  // number itself changed.
  SetValue(value);
}

void Slider::SetMaxValue(float limit) {
  maxValue = limit;
  SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers = whole;
  SetValue(value);
}

void Slider::SetParts(OptionalRef<Image> fill, OptionalRef<SceneObject> travellingHandle) {
  fillImage = std::move(fill);
  handle = std::move(travellingHandle);
  ShowValue();
}

// A progress bar's owner may have set the image directly before the bar was first shown.
void Slider::OnCreated() {
  if (handle) ShowValue();
}

void Slider::ShowValue() {
  const float fraction = NormalizedValue();
  if (fillImage) fillImage->fillAmount = fraction;
  if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

void Slider::OnPointerDown(PointerEvent& event) { OnDrag(event); }

void Slider::OnPotentialDrag(PointerEvent& event) {
  if (handle && IsInteractable()) {
    event.useDragThreshold = false;
    return;
  }
  // The list around a locked slider still scrolls.
  event.pointerDrag = EventSystem::FindHandler<IDragHandler>(Owner()->Parent());
  // The handler now in pointerDrag was not the one first told of this press, so the event is
  // passed on to it.
  EventSystem::Send<IPotentialDragHandler>(event.pointerDrag, event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!handle || !IsInteractable()) return;
  const auto track = handle->Parent();
  const Rect rect = track->LocalRect();
  // On a track from -100 to 100 with a range of 0 to 10, a pointer at 50 gives 0.75 and so 7.5.
  // Past the ends, SetValue's clamp holds the value.
  SetNormalizedValue(InverseLerp(rect.min.x, rect.max.x, ScreenSpace::ToLocal(track, event.position).x));
}
