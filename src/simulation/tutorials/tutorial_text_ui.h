// A text that stays hidden until the game begins.
#pragma once

#include "engine/scene/component.h"

class Text;

class TutorialTextUI : public Component {
 public:
  void OnGameStart();

 protected:
  void OnCreated() override;

 private:
  Ref<Text> text;
  FIELDS(text)
};
