/*
 * Shows one tier of the event spa's offer as two products and starts their purchase. Setup finds
 * the running offer and the tier's product ids, fills a Side for each and draws both;
 * RefreshPopupState then picks the panels from the manager's sold state. The purchase buttons read
 * the same two Side records, so nothing can be bought before Setup has filled them.
 * OnPurchaseHandled refreshes again, plays the purchase animation and closes the window once the
 * tier is finished.
 */
#include "events/time_limited_spa/special_offer_time_limited_spa_popup.h"

#include "app/g.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "data/save/offer_records.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_handler.h"
#include "offers/offer_old_price_view.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialOfferTimeLimitedSpaPopup, UIPopup);

namespace {

TimeLimitedSpaManager& EventSpa() { return *G::timeLimitedSpaManager; }

std::optional<SpecialOfferData> ActiveOffer() {
  SpecialOfferData offer;
  if (!G::specialOfferService->GetActiveOfferByOfferType(OccasionType::TlsOffer, offer)) return std::nullopt;
  return offer;
}

}  // namespace

void SpecialOfferTimeLimitedSpaPopup::OnCreated() {
  closeButton->onClick.Add(this, [this] { Detach(Hide()); });
  // The handlers read left and right at the moment of the tap, so a later Setup can replace both
  // without adding the handlers again.
  leftPurchaseButton->onClick.Add(this, [this] { Purchase(left); });
  rightPurchaseButton->onClick.Add(this, [this] { Purchase(right); });
}

void SpecialOfferTimeLimitedSpaPopup::Setup(bool) {
  titleText->SetCopyKey(fmt::format("Popup_IAP_TLS_{}_Title_Offer_{}", EventSpa().currentEventBundleId(), offerTier));
  endTime = DateTime{TimeLimitedSpaManager::OfferData().expireTime};
  // Cleared first, so without a running offer or exactly two products both sides keep an empty
  // product id: their reward places are hidden and Purchase ignores their buttons.
  left = right = {};
  const auto offer = ActiveOffer();
  const auto products = EventSpa().GetOfferType(offerTier);
  if (offer && products.size() == 2) {
    for (auto [side, productId] : {std::pair{&left, products[0]}, std::pair{&right, products[1]}}) {
      side->productId = productId;
      G::offerHandler->GetSpecialOfferViewData(*offer, EventSpa().GetOfferTierIndexByProductId(productId),
                                               side->viewData, true);
    }
  }
  SetUpSide(left, leftRows, *leftPriceText, leftOldPriceText);
  SetUpSide(right, rightRows, *rightPriceText, rightOldPriceText);
  RefreshPopupState();
}

// Rewards fill the places of the first row, then of the next; what does not fit is not shown.
void SpecialOfferTimeLimitedSpaPopup::SetUpSide(const Side& side,
                                                std::vector<SpecialOfferTimeLimitedSpaContainer>& rows,
                                                ShopPriceGroup& price, const OptionalRef<OfferOldPriceView>& oldPrice) {
  // The counter runs on across the rows. With two rows of two places and three rewards, the first
  // row takes rewards 0 and 1, the second takes reward 2 and hides its last place.
  size_t next = 0;
  const auto& rewards = side.viewData.Rewards;
  for (SpecialOfferTimeLimitedSpaContainer& row : rows) {
    // A row starts hidden and is switched on by its first used place, so a row without rewards
    // leaves no empty strip.
    row.row->SetActive(false);
    for (const Ref<CurrencyDisplayView>& view : row.itemViews) {
      const bool used = next < rewards.size();
      view->Owner()->SetActive(used);
      if (!used) continue;
      // A copy, because the container type is changed for display only and the side's own data
      // must stay as it was.
      CurrencyDisplayData shown = rewards[next++];
      shown.ContainerType = PlayerCurrencyContainer::ContainerType::None;
      view->SetupDataOnly(shown);
      row.row->SetActive(true);
    }
  }
  price.SetVisuals(side.viewData.PriceData);
  if (oldPrice) oldPrice->Setup(side.viewData.OldPriceData, "");
}

void SpecialOfferTimeLimitedSpaPopup::RefreshPopupState() {
  const bool leftSold = EventSpa().IsOfferSoldOut(left.productId);
  const bool rightSold = EventSpa().IsOfferSoldOut(right.productId);
  // The tier also counts as finished once the saved tier differs from this window's, whatever the
  // two sides report: a tier 1 window is done when the saved tier is 2.
  allPurchased = (leftSold && rightSold) || TimeLimitedSpaManager::OfferData().tier != offerTier;
  const auto show = [](bool sold, const Ref<SceneObject>& pricePanel, const Ref<SceneObject>& purchasedPanel,
                       const OptionalRef<SceneObject>& purchasedBg, const OptionalRef<SceneObject>& activeBg) {
    purchasedPanel->SetActive(sold);
    TrySetActive(purchasedBg, sold);
    pricePanel->SetActive(!sold);
    TrySetActive(activeBg, !sold);
  };
  show(leftSold, leftPricePanel, leftPurchasedPanel, leftPurchasedBg, leftActiveBg);
  show(rightSold, rightPricePanel, rightPurchasedPanel, rightPurchasedBg, rightActiveBg);
  TrySetActive(rightPurchasedPanelExtra, rightSold);
  if (leftPurchasedPanelText) leftPurchasedPanelText->SetCopyKey("Popup_IAP_TLS_Purchased");
  if (rightPurchasedPanelText) rightPurchasedPanelText->SetCopyKey("Popup_IAP_TLS_Purchased");
}

void SpecialOfferTimeLimitedSpaPopup::OnFinishAnimate() {
  if (leftAnimator) leftAnimator->SetTrigger(EventSpa().IsOfferSoldOut(left.productId) ? "Inactive" : "Active");
  if (rightAnimator)
    rightAnimator->SetTrigger(EventSpa().IsOfferSoldOut(right.productId) ? "Inactive" : "ActivePremium");
}

void SpecialOfferTimeLimitedSpaPopup::OnUpdate() {
  // Worked out from the clock on each update instead of counted down, so skipped frames cannot
  // make it drift.
  timerText->SetText(ToPrettySimpleTime(endTime - G::time->NowDateTime()));
}

void SpecialOfferTimeLimitedSpaPopup::Purchase(const Side& side) {
  // Stops a tap on a side that Setup could not fill, and a second purchase of a product already
  // sold in this tier.
  if (side.productId.empty() || EventSpa().IsOfferSoldOut(side.productId)) return;
  G::offerHandler->TryPurchaseSpecialOffer(side.viewData.OfferId, side.viewData.TierIndex, false);
}

// The manager has counted the purchase already.
void SpecialOfferTimeLimitedSpaPopup::OnPurchaseHandled(const std::string& purchasedProductId) {
  // Must come first, since it computes the allPurchased that decides below whether the window
  // closes.
  RefreshPopupState();
  if (purchasedProductId == left.productId && leftAnimator) leftAnimator->SetTrigger("Purchased");
  if (purchasedProductId == right.productId && rightAnimator) rightAnimator->SetTrigger("Purchased");
  if (allPurchased) Detach(Hide());
}
