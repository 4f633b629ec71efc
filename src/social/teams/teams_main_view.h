// The teams window: the teams to join, the player's own team, the form that creates one and the team's rewards.
#pragma once

#include "ui/hub/ui_popup.h"

class TeamsMainView : public UIPopup {
 public:
  // Shows the player's team, or the teams to join.
  Task<> Open() {
    NOT_BUILT();
    co_return;
  }
  // The welcome to teams after the first create or join; ends when any of its buttons is pressed.
  Task<> ShowFirstJoinCreateTutorial() {
    NOT_BUILT();
    co_return;
  }
};
