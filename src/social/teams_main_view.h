// The teams window: the clubs to join, and the player's own club with its members and chat.
#pragma once

#include "ui/hub/ui_popup.h"

class TeamsMainView : public UIPopup {
 public:
  // Shows the player's club, or the clubs to join.
  Task<> Open() {
    NOT_BUILT();
    co_return;
  }
};
