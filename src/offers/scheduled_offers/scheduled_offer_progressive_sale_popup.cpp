/*
 * Runs a sale of three steps that open one after another. RefreshButtonLockState asks the live
 * event manager which products can still be bought, keeps the first such step in
 * currentActiveTier, and sets the locked buttons and animators from it. Buying, tracking and
 * closing then read that field. A purchase returns through OnPurchaseHandled, which has the lock
 * state refreshed with transitions once the reward popup has closed.
 */
#include "offers/scheduled_offers/scheduled_offer_progressive_sale_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/store/iap_source_reason.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "framework/util/ui_extensions.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ScheduledOfferProgressiveSalePopup, ScheduledOfferPopup);

namespace {
constexpr float kCloseAfterLastSeconds = 1;
}

const ScheduledOfferPopup::Kind& ScheduledOfferProgressiveSalePopup::KindOf() const {
  // The same picture name stands twice because the window and the first card share it; dropping
  // one would shift the pictures of the later cards.
  static const Kind kind{
      .type = ScheduledOfferType::ProgressiveSale,
      // The window's own background, then each step's card.
      .imageBases = {"ui_scheduled_offers_progressive_sale_image_bg1", "ui_scheduled_offers_progressive_sale_image_bg1",
                     "ui_scheduled_offers_progressive_sale_image_bg2",
                     "ui_scheduled_offers_progressive_sale_image_bg3"},
      .fixedTexts = {{"txtDesc", "Popup_IAP_Sale_ProgressiveSale_Desc"}},
      .oldPriceFormat = "Popup_IAP_Sale_ProgressiveSale_SaleTag",
      .simplifyAmounts = true};
  return kind;
}

// A step without view data counts as not available, so all three can be asked for however many
// columns were set up.
bool ScheduledOfferProgressiveSalePopup::IsAvailable(size_t step) const {
  return step < views.size() && G::liveEventManager->IsScheduledOfferProductAvailableToPurchase(views[step].ProductId);
}

// Each step's lock animator is told only where the chain has reached it, so a step further on keeps its state.
void ScheduledOfferProgressiveSalePopup::RefreshButtonLockState(bool isTransition) {
  const bool left = IsAvailable(0), middle = IsAvailable(1), right = IsAvailable(2);
  // The first step still for sale wins: with step 0 bought and 1 and 2 for sale this gives 1. With
  // none left it is 3, which is above each step, so no locked button stays up below.
  currentActiveTier = left ? 0 : middle ? 1 : right ? 2 : kAllBought;
  // A step further on than the open one is covered by its locked button, which only hints.
  for (size_t step = 0; step < columns.size(); ++step) {
    if (columns[step].btnLockedBuy) columns[step].btnLockedBuy->SetActive(static_cast<int>(step) > currentActiveTier);
  }
  const auto lock = [this](size_t step) { return step < columns.size() ? columns[step].lockedAnimator : nullptr; };
  // Only the two steps at the border of the last purchase animate. After step 1 is bought the
  // active tier is 2: step 0 gets plain Collected, step 1 TransitionCollected and step 2
  // TransitionActive.
  const auto state = [&](bool available, int becomesActiveAt) {
    if (available) return isTransition && currentActiveTier == becomesActiveAt ? "TransitionActive" : "Active";
    return isTransition && currentActiveTier == becomesActiveAt + 1 ? "TransitionCollected" : "Collected";
  };
  TrySetTrigger(lock(0), left ? (isTransition ? "TransitionActive" : "Active") : state(false, 0));
  if (left) return;
  TrySetTrigger(lock(1), state(middle, 1));
  if (middle) return;
  TrySetTrigger(lock(2), state(right, 2));
}

Task<> ScheduledOfferProgressiveSalePopup::OnShow() {
  G::gameSupport->trackingHandler->TrackScheduledOfferStarted(KindOf().type, "Popup", currentActiveTier);
  co_await EndOfFrame();
  if (IsAlive()) RefreshButtonLockState(false);
}

void ScheduledOfferProgressiveSalePopup::OnClickBuy(int tier) {
  if (tier == currentActiveTier) {
    G::liveEventManager->TryPurchaseScheduledOffer(KindOf().type, tier, "Popup");
    return;
  }
  TrySetTrigger(animRootFlyingObject, "Show");
}

void ScheduledOfferProgressiveSalePopup::OnClickClose() {
  // Closing counts as abandoning only while a step is still for sale.
  if (IsAvailable(0) || IsAvailable(1) || IsAvailable(2)) {
    G::gameSupport->trackingHandler->TrackProgressiveSaleAbandoned("Popup", currentActiveTier);
  }
  Detach(Hide());
}

void ScheduledOfferProgressiveSalePopup::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::SCHEDULED_OFFER) return;
  Detach(AnimateRefreshButtonLockState());
  G::lobbyUI->RefreshScheduledOfferBadges();
}

Task<> ScheduledOfferProgressiveSalePopup::AnimateRefreshButtonLockState() {
  while (G::uiRoot->scheduledOfferPurchasePopup.IsOpen()) co_await NextFrame();
  // The popup can go away during the wait, so its members are touched only after this check, and
  // again after the delay.
  if (!IsAlive()) co_return;
  RefreshButtonLockState(true);
  if (currentActiveTier != kAllBought) co_return;
  co_await Delay(kCloseAfterLastSeconds);
  if (IsAlive()) Detach(Hide());
}
