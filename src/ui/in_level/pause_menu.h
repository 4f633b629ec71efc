// Holds the level paused for as long as it exists.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class Text;

class PauseMenu : public Component {
 public:
  Task<> OnClose();
  // Goes without releasing the pause, which whoever asked then holds.
  Task<> CloseAction();

 private:
  void OnStart() override;

  OptionalRef<Button> closeButton;
  Ref<Animator> openAnimation;
  Ref<Text> titleText, continueText, quitText;
  FIELDS(closeButton, openAnimation, titleText, continueText, quitText)

  bool isClosing = false;
};
