#include "ui/lobby/lobby_ui.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LobbyUI, UIView);

void LobbyUI::RefreshLiveOpsBadge() { NOT_BUILT(); }

void LobbyUI::RefreshScheduledOfferBadges() { NOT_BUILT(); }

void LobbyUI::RefreshScheduledOfferBadge(ScheduledOfferType offerType) { NOT_BUILT(); }

Task<> LobbyUI::CollectionBookHudSetupOnFinishDownloadBundle() {
  NOT_BUILT();
  return {};
}
