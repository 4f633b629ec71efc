// A button with one look for on and another for off.
#pragma once

#include "engine/scene/component.h"

class CustomButton;

class ToggleButton : public Component {
 public:
  void SetState(bool active);

  Ref<CustomButton> Button;

 private:
  Ref<SceneObject> toggleOnPanel;
  Ref<SceneObject> toggleOffPanel;
  FIELDS(Button, toggleOnPanel, toggleOffPanel)
};
