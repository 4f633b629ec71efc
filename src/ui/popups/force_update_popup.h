// Sends the player to the store when this version is too old.
#pragma once

#include "ui/hub/ui_popup.h"

class ForceUpdatePopup : public UIPopup {
 public:
  void Setup(std::function<void()> action) { NOT_BUILT(); }
};
