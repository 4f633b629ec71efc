// The lobby screen.
#pragma once

#include "data/liveevents/live_event_types.h"
#include "ui/hub/ui_view.h"
#include "ui/lobby/lobby_state.h"

class LobbyUI : public UIView {
 public:
  Task<> CollectionBookHudSetupOnFinishDownloadBundle();
  void RefreshLiveOpsBadge();
  void RefreshScheduledOfferBadges();
  void RefreshScheduledOfferBadge(ScheduledOfferType offerType);
  LobbyState currState = LobbyState::Normal;
  void DoTick(float dtSec) { NOT_BUILT(); }
  using UIView::Show;
  Task<bool> Show(LobbyState lobbyState) {
    NOT_BUILT();
    return {};
  }
  Task<> OpenSettings() {
    NOT_BUILT();
    return {};
  }
  void OnPlayButtonPressed() { NOT_BUILT(); }
  void AnimateTemporaryNoAdsHUD(const std::string& trigger) { NOT_BUILT(); }
  OptionalRef<SceneObject> tlsBoosterParticleBounceTarget;
};
