// The lobby screen.
#pragma once

#include "data/liveevents/live_event_types.h"
#include "engine/scene/component.h"

class LobbyUI : public Component {
 public:
  Task<> CollectionBookHudSetupOnFinishDownloadBundle();
  void RefreshLiveOpsBadge();
  void RefreshScheduledOfferBadges();
  void RefreshScheduledOfferBadge(ScheduledOfferType offerType);
};
