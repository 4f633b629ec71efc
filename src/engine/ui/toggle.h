// A switch that flips on a click. Below a ToggleGroup, switching one on switches the others off.
#pragma once

#include "engine/ui/control.h"

class Toggle : public Control, public IPointerClickHandler {
 public:
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnCreated() override;

 private:
  void Set(bool value, bool notify);
  void ShowState();

  bool isOn = false;
  OptionalRef<SceneObject> whenOn, whenOff;
  FIELDS(isOn, whenOn, whenOff)
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  FIELDS(allowSwitchOff)
};
