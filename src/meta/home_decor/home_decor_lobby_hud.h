// The lobby's home-decoration button, with its star count and reminders.
#pragma once

#include "ui/hub/ui_view.h"

class HomeDecorLobbyHUD : public UIView {
 public:
  void Setup() { NOT_BUILT(); }
  void DoTick() { NOT_BUILT(); }
  Task<> ShowReminderTooltip(bool delayParticles) {
    NOT_BUILT();
    return {};
  }
  Task<> TryAnimateReceiveStar(int amount) {
    NOT_BUILT();
    return {};
  }
  void TryAnimateProgress() { NOT_BUILT(); }
  // Reads the stars again, for a teaser that shows how close the home is.
  void ForceRefreshTeaserProgress() { NOT_BUILT(); }
};
