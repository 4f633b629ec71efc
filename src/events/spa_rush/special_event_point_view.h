// The tag that tells how many event points a level is worth, on the event panel of the window before a level.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class Text;

class SpecialEventPointView : public Component {
 public:
  void SetUp(const std::string& pointString, bool active);

  Ref<SceneObject> panel;
  Ref<Text> amountText;
  Ref<CustomButton> button;
  FIELDS(panel, amountText, button)
};
