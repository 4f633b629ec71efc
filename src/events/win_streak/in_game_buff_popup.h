// Announces the win-streak buffs at the start of a level.
#pragma once

#include "ui/hub/ui_popup.h"

class InGameBuffPopup : public UIPopup {
 public:
  void Setup() { NOT_BUILT(); }
};
