// Warns of what quitting a level would cost.
#pragma once

#include "ui/hub/ui_popup.h"

class AboutToLoseWindow : public UIPopup {
 public:
  enum class LoseAction { Quit, Restart };

  Task<> SetUp(LoseAction action, std::function<void()> onConfirm) {
    NOT_BUILT();
    return {};
  }
};
