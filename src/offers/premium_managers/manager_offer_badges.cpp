/*
 * Fills the lobby's manager badges from an offer's view and, on a tap, decides which popup opens.
 * Setup on either badge goes through ShowOffer, which keeps a copy in cachedOffer for OnClick to
 * read later, so Setup has to come before the first tap. A copy made while prices were still
 * loading is fetched again at the tap. For event managers the kept offer is passed over, and the
 * all-pack popup gets a manager's index instead.
 */
#include "offers/premium_managers/manager_offer_badges.h"

#include "app/g.h"
#include "app/game_support.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/station_rows.h"
#include "data/db/tls_db_wrapper.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_handler.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "offers/special_offer_service.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ManagerBadge, HUDView);
REGISTER_CLASS(ManagerOfferBadgeUI, ManagerBadge);
REGISTER_CLASS(ManagerBundleOfferBadgeUI, ManagerBadge);

namespace {

using namespace PremiumManagerViews;

// The tier under which a single manager's pack is looked up; a bundle has no fixed tier and gets
// its own from the service.
constexpr int kPackTier = 2;

// Gives one entry per right-side slot of the config, in the config's order, so the result is as
// long as that list.
std::vector<int> ManagerPriorities() {
  std::vector<int> priorities;
  for (const auto& slot : G::gameConfig->hudPriorityConfig.rightSideHUDPriorities) {
    priorities.push_back(slot.managerOfferPriority);
  }
  return priorities;
}

void ReportViewed(const OfferViewData& offer) {
  G::gameSupport->trackingHandler->TrackProductViewed(offer.ProductId, "icon", "lobby_hud");
}

// The pack of the next regular manager to hire, when it has rewards to show.
std::optional<OfferViewData> NextManagerPack(bool mustHold) {
  SpecialOfferData offer;
  OfferViewData view;
  if (!G::specialOfferService->GetNextManagerToOffer(false, offer)) return std::nullopt;
  if (!G::offerHandler->GetSpecialOfferViewData(offer, kPackTier, view, false)) return std::nullopt;
  // With `mustHold` false a pack without rewards still passes; the double offer asks for it that
  // way.
  if (mustHold && view.Rewards.empty()) return std::nullopt;
  return view;
}

// The service fills in both the offer and its tier, and the view must be asked for with that same
// tier.
std::optional<OfferViewData> NextBundle() {
  SpecialOfferData offer;
  int tier = 0;
  OfferViewData view;
  if (!G::specialOfferService->GetNextManagerBundleToOffer(false, offer, tier, -1)) return std::nullopt;
  if (!G::offerHandler->GetSpecialOfferViewData(offer, tier, view, false)) return std::nullopt;
  return view;
}

}  // namespace

void ManagerBadge::ShowOffer(const OfferViewData& view, std::string_view saleTagKey) {
  // std::exchange returns the old value while setting the flag, so this block runs on the first
  // call alone. Adding the handler at every Setup would make one tap run OnClick several times.
  if (!std::exchange(initialized, true)) {
    button->onClick.Add(this, &ManagerBadge::OnClick);
    priorities = ManagerPriorities();
  }
  cachedOffer = view;
  TrySetCopyKey(saleTag, saleTagKey);
  ShowDiscountTag(discountText, view);
  TrySetCopyKey(discountDescText, "HUD_IAP_Sales_BlackFriday_Manager_Sale_Tag");
}

void ManagerOfferBadgeUI::Setup(const OfferViewData& view, bool isTLS) {
  ShowOffer(view, "HUD_IAP_PremiumManager");
  cachedIsTLS = isTLS;
  // An offer without managers leaves the portrait and the target index as they were.
  if (const auto managers = Managers(view.Rewards); !managers.empty()) {
    managerOfferTargetIndex = managers[0].Currency.id;
    TrySetSprite(managerImage, Portrait(PortraitId(managers[0]), isTLS));
  }
}

// The event's badge opens by manager index and reports no view here; the regular one reports the
// product and then shows the kept offer.
void ManagerOfferBadgeUI::OnClick() {
  if (cachedIsTLS) return G::uiRoot->ShowPremiumManagerOfferAllPackPopup(managerOfferTargetIndex, true, -1, false);
  // The badge may have been set up before the store knew its prices.
  if (cachedOffer.PriceData.IsLoading) {
    // When no fresh pack is found, the old copy stays and is shown as it is.
    if (auto fresh = NextManagerPack(true)) cachedOffer = std::move(*fresh);
  }
  ReportViewed(cachedOffer);
  G::uiRoot->ShowPremiumManagerOfferPackPopup(cachedOffer, false);
}

void ManagerBundleOfferBadgeUI::Setup(const OfferViewData& view) {
  ShowOffer(view, "HUD_IAP_PremiumManagerMegaPack_Title");
  const auto managers = Managers(view.Rewards);
  for (size_t j = 0; j < imgManagers.size(); ++j) {
    // Pictures beyond the managers are switched off, as an earlier bundle may have used them: with
    // 5 pictures and 3 managers, 0 to 2 are on, 3 and 4 off.
    imgManagers[j]->SetActive(j < managers.size());
    if (j < managers.size()) {
      TrySetSprite(imgManagers[j], Portrait(PortraitId(managers[j]), IsTimeLimitedSpaManager(managers[j])));
    }
  }
}

void ManagerBundleOfferBadgeUI::OnClick() {
  // The lobby's state is read at the tap, not at Setup, so the same badge follows the player in
  // and out of the event spa.
  if (G::lobbyUI->currState == LobbyState::TimeLimitedSpa) {
    // The event spa's manager that covers the level the player has reached there.
    const int target = TimeLimitedSpaManagerAt(G::userData->timeLimitedSpaData.currentLevel);
    return G::uiRoot->ShowPremiumManagerOfferAllPackPopup(target, true, -1, false);
  }
  if (cachedOffer.PriceData.IsLoading) {
    if (auto fresh = NextBundle()) cachedOffer = std::move(*fresh);
  }
  // Outside a double offer the bundle is shown alone; in one, it shares the popup with the next
  // regular manager's pack.
  if (!G::specialOfferService->IsManagerBundleDoubleOffer()) {
    ReportViewed(cachedOffer);
    return G::uiRoot->ShowPremiumManagerOfferBundlePopup(cachedOffer);
  }
  const auto pack = NextManagerPack(false);
  if (!pack) return;
  // Both views are reported after the pack is known to exist, so a tap that opens nothing reports
  // nothing.
  ReportViewed(cachedOffer);
  ReportViewed(*pack);
  G::uiRoot->ShowPremiumManagerOfferBundlePopup(cachedOffer, *pack);
}
