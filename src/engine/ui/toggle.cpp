/*
 * Clicks and both setters pass through Set, which switches the group's other toggles off and
 * updates the visuals before notifying.
 */
#include "engine/ui/toggle.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Toggle, Control);
REGISTER_CLASS(ToggleGroup, Component);

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }
void Toggle::OnCreated() { ShowState(); }

void Toggle::OnPointerClick(PointerEvent& event) {
  const auto group = GetComponentInParent<ToggleGroup>();
  // Only clicks are held to this: SetIsOn(false) from code can leave the group with none on.
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
  if (std::exchange(isOn, value) == value) return;
  if (const auto group = GetComponentInParent<ToggleGroup>(); group && value) {
    for (const auto& other : group->Owner()->GetComponentsInChildren<Toggle>(true)) {
      // With false the call skips this loop, so it goes no deeper, and the others' listeners hear
      // first.
      if (other != this) other->Set(false, notify);
    }
  }
  ShowState();
  if (notify) onValueChanged(value);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}
