// A place kept for a window at the win streak's end; the event ends without one, so nothing opens it.
#pragma once

#include "ui/hub/ui_popup.h"

class LOWinStreakEndPopup : public UIPopup {
 public:
  void Setup() {}
};
