// The lobby's badges of the chained offer and of premium managers.
#include "app/g.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "meta/saga/saga_map_service.h"
#include "offers/chained_offer/chained_offer_badge.h"
#include "offers/offer_handler.h"
#include "offers/premium_managers/manager_offer_badges.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "offers/special_offer_service.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// An index, so the third tier: an offer with fewer than three tiers yields no view data and its
// badge stays hidden.
constexpr int kPackTier = 2;

template <class Badge>
void HideBadge(OptionalRef<Badge>& badge, LobbyUI& lobby) {
  // Badges are optional in the lobby, and one that is absent has nothing to hide or unsort.
  if (!badge) return;
  badge->Owner()->SetActive(false);
  lobby.RemoveFromRightBadgesSortingList(badge);
}

}  // namespace

void LobbyUI::SetupChainedOfferBadge() {
  if (!chainedOfferBadge) return;
  // Setup comes first because it may switch the badge on or off, and the sorting list follows that
  // state.
  chainedOfferBadge->Setup();
  if (chainedOfferBadge->Owner()->ActiveSelf()) {
    AddToRightBadgesSortingList(chainedOfferBadge);
  } else {
    RemoveFromRightBadgesSortingList(chainedOfferBadge);
  }
}

// Shows at most one of the four manager badges. All are hidden first, so each early return leaves
// none on show; a bundle is tried before a single manager.
void LobbyUI::SetupManagerBadge() {
  HideBadge(managerOfferBadge, *this);
  HideBadge(managerOfferBadgeBlackFriday, *this);
  HideBadge(managerBundleBadge, *this);
  HideBadge(managerBundleBadgeBlackFriday, *this);
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() < G::gameConfig->generalConfig.showPremiumManagerTeaserUntilLevel) {
    return;
  }
  // In the event spa the offers are its own, and they wait for a level of that spa as well as for
  // the general level above.
  const bool tls = currState == LobbyState::TimeLimitedSpa;
  if (tls &&
      G::userData->timeLimitedSpaData.currentLevel < G::timeLimitedSpaManager->GetLevelUnlockPremiumManagerTLS()) {
    return;
  }
  const bool blackFriday = PremiumManagerViews::IsBlackFriday();

  SpecialOfferData offer;
  OfferViewData view;
  int tier = 0;
  if (G::specialOfferService->GetNextManagerBundleToOffer(tls, offer, tier, -1) &&
      G::offerHandler->GetSpecialOfferViewData(offer, tier, view, false)) {
    // The sale's badge is used only if the lobby has one; otherwise the ordinary badge stands in
    // for it.
    auto& badge = blackFriday && managerBundleBadgeBlackFriday ? managerBundleBadgeBlackFriday : managerBundleBadge;
    if (!badge) return;
    badge->Setup(view);
    badge->Owner()->SetActive(true);
    AddToRightBadgesSortingList(badge);
    return;
  }
  // The view is built without the validity check, so a tier without goods gets through and has to
  // be caught by its empty rewards.
  if (G::specialOfferService->GetNextManagerToOffer(tls, offer) &&
      G::offerHandler->GetSpecialOfferViewData(offer, kPackTier, view, false) && !view.Rewards.empty()) {
    auto& badge = blackFriday && managerOfferBadgeBlackFriday ? managerOfferBadgeBlackFriday : managerOfferBadge;
    if (!badge) return;
    badge->Setup(view, tls);
    badge->Owner()->SetActive(true);
    AddToRightBadgesSortingList(badge);
  }
}
