// Every question and message of the teams screens: it shows, waits for one of its buttons and answers whether that
// was the first of them, the yes button whenever there is one.
#pragma once

#include "engine/scene/component.h"

class CustomButton;

class YesNoPopup : public Component {
 public:
  // A cancelled wait hides nothing and throws Cancelled.
  Task<bool> Show(CancellationToken token = {});

  OptionalRef<CustomButton> yesButton, noButton, closeButton;
  FIELDS(yesButton, noButton, closeButton)
};
