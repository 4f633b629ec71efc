// The spa pass's side of the lobby: its badge, its popup at every third tier and its window.
#pragma once

#include "events/spa_pass/special_event_handler.h"

class SpaPassHandler : public ISpecialEventHandler {
 public:
  static constexpr const char* kBadgeTemplate = "spa_pass_badge";

  int GetEventType() const override { return 1; }
  bool GetBadgeData(SpecialEventBadgeInfo<ISpecialEventBadgeData>& info) override;
  Task<> TryAnimateBadge(ISpecialEventBadge* badge) override;
  // Once for each tier that is a multiple of three with a reward to take, and once at the end.
  bool CanShowPopup() override;
  Task<bool> PopupFlow(CancellationToken token) override;
  bool CanClaimEvent() override { return false; }
  Task<bool> ClaimFlow(CancellationToken token) override;
  // Has the lobby set the spa pass's special-event badge up again.
  void UpdateBadge();
  void OnBadgeClicked();
};
