// The spa pass's side of the lobby: its badge, its popup at every third tier and its window.
#pragma once

#include "events/spa_pass/special_event_handler.h"

class SpaPassHandler : public ISpecialEventHandler {
 public:
  int GetEventType() const override { return 1; }
  bool GetBadgeData(SpecialEventBadgeInfo<ISpecialEventBadgeData>& info) override {
    NOT_BUILT();
    info = {};
    return false;
  }
  Task<> TryAnimateBadge(ISpecialEventBadge* badge) override {
    NOT_BUILT();
    return {};
  }
  bool CanShowPopup() override {
    NOT_BUILT();
    return false;
  }
  Task<bool> PopupFlow(CancellationToken token) override;
  bool CanClaimEvent() override { return false; }
  Task<bool> ClaimFlow(CancellationToken token) override;
  // Has the lobby set the spa pass's special-event badge up again.
  void UpdateBadge() { NOT_BUILT(); }
  void OnBadgeClicked() { NOT_BUILT(); }
};
