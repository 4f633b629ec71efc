// Stops the heroine and empties her queue of actions.
#pragma once

#include "engine/scene/component.h"

class Button;

class CancelQueueButton : public Component {
 public:
  void OnClick();

 private:
  void OnStart() override;

  Ref<Button> button;
  FIELDS(button)
};
