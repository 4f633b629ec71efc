// The win streak's badge in the lobby's left column: its icon, the streak on a bar, the time left, and a +1 after a
// won level.
#pragma once

#include "ui/hub/hud_view.h"

class LOWinStreakBadge : public HUDView {
 public:
  // With isLobbyHUD the badge joins the lobby's left column.
  void Setup(bool isLobbyHUD) { NOT_BUILT(); }
  // Shows the streak as it stands, without animation.
  void RefreshBadge() { NOT_BUILT(); }
  // Plays the +1, or the fall back to nothing, when the streak changed since the badge last showed it.
  Task<> TryAnimateBadge() {
    NOT_BUILT();
    return {};
  }
};
