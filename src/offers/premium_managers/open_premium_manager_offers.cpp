// Opens the premium-manager offers and the splash of obtained managers.
#include "app/g.h"
#include "app/game_support.h"
#include "data/save/user_data.h"
#include "offers/offer_handler.h"
#include "offers/premium_managers/manager_obtained_popup.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "offers/premium_managers/special_offer_manager_all_pack_popup.h"
#include "offers/premium_managers/special_offer_manager_bundle_popup.h"
#include "offers/premium_managers/special_offer_manager_pack_popup.h"
#include "offers/premium_managers/special_offer_manager_popup.h"
#include "offers/special_offer_service.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"

namespace {

// The tiers of a single manager's offer: the same manager for gems, for money, or in a pack with
// extras. A bundle's tier is not among them, as the service supplies it.
constexpr int kGemsTier = 0, kMoneyTier = 1, kPackTier = 2;

// A tier of the offer, when it has a view; with `mustHold`, only one whose rewards are not empty.
std::optional<OfferViewData> TierView(const SpecialOfferData& offer, int tier, bool mustHold) {
  OfferViewData view;
  if (!G::offerHandler->GetSpecialOfferViewData(offer, tier, view, mustHold)) return std::nullopt;
  return view;
}

// The sale look is a separate window with its own lastRequest, so hiding and showing again must
// name the same look.
AddressableUI<SpecialOfferManagerAllPackPopup>& AllPackSlot(UIRoot& ui, bool blackFriday) {
  return blackFriday ? ui.specialOfferManagerAllPackBlackFridayPopup : ui.specialOfferManagerAllPackPopup;
}

// An event manager is owned as soon as its single counter is above zero, whatever the index. A
// regular one has a counter per index, and an index outside the list, such as -1, counts as not
// owned.
bool IsOwned(const SpecialOfferManagerAllPackPopup::Request& request) {
  const Currencies& currencies = G::userData->Currencies;
  if (request.isTLS) return currencies.PremiumManagerTLS > 0;
  return request.index >= 0 && request.index < std::ssize(currencies.PremiumManager) &&
         currencies.PremiumManager[request.index] > 0;
}

// Counts reward entries, not their amounts, with regular and event managers together.
int CountManagers(const std::vector<PlayerCurrency>& rewards) {
  return static_cast<int>(std::ranges::count_if(rewards, [](const PlayerCurrency& reward) {
    return reward.type == CurrencyType::PremiumManager || reward.type == CurrencyType::PremiumManagerTLS;
  }));
}

}  // namespace

// The popup comes back set up afresh, not as it was: the player may have bought that very manager in the shop, and
// then it stays closed.
void UIRoot::ReshowPremiumManagerOfferAllPackPopup(bool blackFriday, bool show) {
  // A popup that isn't loaded has no request to repeat, so there is nothing to hide or show.
  const auto popup = AllPackSlot(*this, blackFriday).IfLoaded();
  if (!popup) return;
  if (!show) {
    Detach(popup->Hide());
    return;
  }
  const SpecialOfferManagerAllPackPopup::Request request = popup->lastRequest;
  if (IsOwned(request)) return;
  // Goes through the full opening again, which fetches the offers anew and checks the sale anew: a
  // popup last seen in the sale look may come back in the regular one.
  ShowPremiumManagerOfferAllPackPopup(request.index, request.isTLS, request.overrideWorldIndex,
                                      request.fromCollectionBook);
}

void UIRoot::ShowPremiumManagerOfferAllPackPopup(int index, bool isTLS, int overrideWorldIndex,
                                                 bool fromCollectionBook) {
  // Each stays empty when its offer or tier isn't there, and the popup's Setup is told so by the
  // empty value.
  std::optional<OfferViewData> gems, money, pack, bundle;
  SpecialOfferData offer;
  if (G::specialOfferService->GetAvailableManagerByIndex(index, isTLS, offer, overrideWorldIndex)) {
    // The gem and money tiers must hold rewards to count; the pack and the bundle are taken even
    // when theirs are empty.
    gems = TierView(offer, kGemsTier, true);
    money = TierView(offer, kMoneyTier, true);
    pack = TierView(offer, kPackTier, false);
  }
  SpecialOfferData bundleOffer;
  int bundleTier = 0;
  // Looked up on its own, so a bundle can still be offered when the manager itself isn't
  // available.
  if (G::specialOfferService->GetNextManagerBundleToOffer(isTLS, bundleOffer, bundleTier, overrideWorldIndex)) {
    bundle = TierView(bundleOffer, bundleTier, false);
  }
  const auto popup = AllPackSlot(*this, PremiumManagerViews::IsBlackFriday()).GetWindow();
  // ReshowPremiumManagerOfferAllPackPopup repeats the opening from this, so it has to be stored at
  // every opening.
  popup->lastRequest = {index, isTLS, overrideWorldIndex, fromCollectionBook};
  // Money comes before gems here, the reverse of the tier order; as both have the same type, a
  // swap would compile unnoticed.
  popup->Setup(money, gems, pack, bundle, isTLS, fromCollectionBook);
  Detach(popup->Show());
}

// The bundle alone; the overload with a pack sets up the same window with both offers.
void UIRoot::ShowPremiumManagerOfferBundlePopup(const OfferViewData& offerBundle) {
  auto& slot =
      PremiumManagerViews::IsBlackFriday() ? specialOfferManagerBundleBlackFridayPopup : specialOfferManagerBundlePopup;
  const auto popup = slot.GetWindow();
  popup->Setup(offerBundle);
  Detach(popup->Show());
}

void UIRoot::ShowPremiumManagerOfferBundlePopup(const OfferViewData& offerBundle, const OfferViewData& offerPack) {
  auto& slot =
      PremiumManagerViews::IsBlackFriday() ? specialOfferManagerBundleBlackFridayPopup : specialOfferManagerBundlePopup;
  const auto popup = slot.GetWindow();
  popup->Setup(offerBundle, offerPack);
  Detach(popup->Show());
}

// Takes a view already made, so the caller decides how fresh its prices are.
void UIRoot::ShowPremiumManagerOfferPackPopup(const OfferViewData& offer, bool isTLS) {
  auto& slot =
      PremiumManagerViews::IsBlackFriday() ? specialOfferManagerPackBlackFridayPopup : specialOfferManagerPackPopup;
  const auto popup = slot.GetWindow();
  popup->Setup(offer, isTLS);
  Detach(popup->Show());
}

// Needs the gem tier: without it nothing opens and the result is false, so the caller can tell.
// The money tier is optional, and its view is reported only when there is one.
bool UIRoot::ShowPremiumManagerOfferPopup(const SpecialOfferData& specialOfferData, bool isTLS) {
  const auto gems = TierView(specialOfferData, kGemsTier, false);
  if (!gems) return false;
  const auto popup = specialOfferManagerPopup.GetWindow();
  if (const auto money = TierView(specialOfferData, kMoneyTier, false)) {
    G::gameSupport->trackingHandler->TrackProductViewed(money->ProductId, "icon", "lobby_hud");
    popup->Setup(*money, *gems, isTLS);
  } else {
    popup->Setup(*gems, isTLS);
  }
  Detach(popup->Show());
  return true;
}

// Finds the manager from the rewards bought; the other overload is for a caller that already knows
// the id, such as the gem purchase.
void UIRoot::ShowManagerObtainedPopupSingle(const std::vector<PlayerCurrency>& rewards) {
  const auto popup = managerObtainedPopup.GetWindow();
  popup->SetupPack(rewards);
  Detach(popup->Show());
}

void UIRoot::ShowManagerObtainedPopupSingle(int managerId, bool isTLS) {
  const auto popup = managerObtainedPopup.GetWindow();
  popup->SetupPack(managerId, isTLS);
  Detach(popup->Show());
}

void UIRoot::ShowManagerObtainedPopupBundle(const std::vector<PlayerCurrency>& rewards) {
  const auto popup = managerObtainedPopup.GetWindow();
  // One manager gets the single splash even when bought as a bundle, and two or more stand side by
  // side.
  if (CountManagers(rewards) > 1) {
    popup->SetupCombo(rewards);
  } else {
    popup->SetupPack(rewards);
  }
  Detach(popup->Show());
}
