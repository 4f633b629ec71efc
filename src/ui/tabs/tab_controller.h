// What the player presses to choose a tab.
#pragma once

#include "engine/scene/component.h"

class CustomButton;

class TabController : public Component {
 public:
  Signal<> Activated;

  void Activate() { Activated(); }
};

class ButtonTabController : public TabController {
 private:
  void OnCreated() override;

  Ref<CustomButton> button;
  FIELDS(button)
};
