// What the lobby asks of one kind of special event: its badge, its popup after a level and its claim.
#pragma once

#include "engine/core/task.h"
#include "ui/widgets/special_event_badge.h"

class ISpecialEventHandler {
 public:
  virtual ~ISpecialEventHandler() = default;
  virtual int GetEventType() const = 0;
  // False when no badge is to be shown; the info is then empty.
  virtual bool GetBadgeData(SpecialEventBadgeInfo<ISpecialEventBadgeData>& info) = 0;
  // Plays the badge's catch-up of the points just earned.
  virtual Task<> TryAnimateBadge(ISpecialEventBadge* badge) = 0;
  virtual bool CanShowPopup() = 0;
  // False: the window that it opened goes on with the lobby queue by itself.
  virtual Task<bool> PopupFlow(CancellationToken token) = 0;
  virtual bool CanClaimEvent() = 0;
  virtual Task<bool> ClaimFlow(CancellationToken token) = 0;
};
