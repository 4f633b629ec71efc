// The win-streak buff's badge in the lobby's left column: its icon, the points on a bar, the time left, the max
// marker, a +1 after a won level, and reminders as the event nears its end.
#pragma once

#include "ui/hub/hud_view.h"

class LOWinStreakBuffBadge : public HUDView {
 public:
  // With isLobbyHUD the badge joins the lobby's left column.
  void Setup(bool isLobbyHUD) { NOT_BUILT(); }
  // Shows the points as they stand, without animation.
  void RefreshBadge() { NOT_BUILT(); }
  // Plays the +1, a milestone passed, or the fall back to nothing, when the points changed since the badge showed them.
  Task<> TryAnimateBadge() {
    NOT_BUILT();
    return {};
  }
};
