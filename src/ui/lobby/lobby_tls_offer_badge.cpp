// The lobby's side of the event spa's offer: its badge stands in the right column while a tier is on sale.
#include "app/g.h"
#include "data/save/offer_records.h"
#include "engine/core/date_time.h"
#include "engine/scene/scene_object.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_offer_badge.h"
#include "ui/lobby/lobby_ui.h"

void LobbyUI::SetUpTlsOfferBadge() {
  if (!tlsOfferBadge) return;
  const bool show = G::timeLimitedSpaManager && G::timeLimitedSpaManager->IsTlsOfferActive();
  tlsOfferBadge->Owner()->SetActive(show);
  const Ref<HUDView> badge(tlsOfferBadge.Get());
  if (!show) return RemoveFromRightBadgesSortingList(badge);
  const TimeLimitedSpaOfferData& offer = TimeLimitedSpaManager::OfferData();
  tlsOfferBadge->SetUp({.offerType = offer.tier, .endTime = DateTime{offer.expireTime}});
  AddToRightBadgesSortingList(badge);
}
