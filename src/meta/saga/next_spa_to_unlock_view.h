// The lobby's note of the next spa to open and the keys gathered towards it.
#pragma once

#include "engine/scene/component.h"

class Text;

class NextSpaToUnlockView : public Component {
 public:
  void UpdateView();

 private:
  Ref<Text> textNextSpaName;
  Ref<Text> textKeyCollected;
  FIELDS(textNextSpaName, textKeyCollected)
};
