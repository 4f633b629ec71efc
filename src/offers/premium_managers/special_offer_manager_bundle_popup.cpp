/*
 * Sells a bundle of managers, with or without a pack beside it. Either Setup decides whether the
 * pack's root is visible and then goes through SetupBundle, which wires the buttons once and
 * stores what the bundle button will buy. Clicks go straight to the offer handler, and
 * OnPurchaseHandled closes the popup when a matching purchase is reported.
 */
#include "offers/premium_managers/special_offer_manager_bundle_popup.h"

#include "app/g.h"
#include "commerce/store/iap_source_reason.h"
#include "engine/core/class_registry.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/premium_managers/manager_offer_sides.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialOfferManagerBundlePopup, UIPopup);

namespace {
constexpr int kPackTier = 2;
}

// Reached from SetupBundle on every set-up, so the guard keeps a click from firing a purchase
// several times. The handlers read the ids when clicked and so follow the latest offers.
void SpecialOfferManagerBundlePopup::Register() {
  if (std::exchange(initialized, true)) return;
  bundleSide->buyButton->onClick.Add(
      this, [this] { G::offerHandler->TryPurchaseSpecialOffer(offerBundleId, offerBundleTier, false); });
  packSide->buyButton->onClick.Add(this,
                                   [this] { G::offerHandler->TryPurchaseSpecialOffer(offerPackId, kPackTier, false); });
  closeButton->onClick.Add(this, [this] { Detach(Hide()); });
}

void SpecialOfferManagerBundlePopup::SetupBundle(const OfferViewData& offerBundle, bool plainEventTitle) {
  Register();
  isBlackFriday = PremiumManagerViews::IsBlackFriday();
  offerBundleId = offerBundle.OfferId;
  offerBundleTier = offerBundle.TierIndex;
  bundleSide->Setup(offerBundle, isBlackFriday, plainEventTitle);
  // Tied to set-up, not to opening, so setting the popup up again plays the clip again.
  G::audioPlayer->PlayClip(AudioType::managerbundle_popup);
}

void SpecialOfferManagerBundlePopup::Setup(const OfferViewData& offerBundle) {
  rootPack->SetActive(false);
  SetupBundle(offerBundle, true);
}

void SpecialOfferManagerBundlePopup::Setup(const OfferViewData& offerBundle, const OfferViewData& offerPack) {
  rootPack->SetActive(true);
  offerPackId = offerPack.OfferId;
  packSide->Setup(offerPack, {.descriptionKey = "Popup_Store_PremiumManager_Desc_Pack"});
  SetupBundle(offerBundle, false);
}

// Reads the scene object that both Setup forms switch, so there is no separate flag to keep in
// step.
bool SpecialOfferManagerBundlePopup::ShowsPack() const { return rootPack->ActiveSelf(); }

// Both buy buttons pass false where the all-pack popup passes its collection-book flag, so one
// reason is tested here.
void SpecialOfferManagerBundlePopup::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource == IapSourceReason::PREMIUM_MANAGER_OFFER) Detach(Hide());
}
