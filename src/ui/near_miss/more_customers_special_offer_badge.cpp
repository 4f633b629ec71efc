/*
 * Keeps a badge for the out-of-customers offer in step with the player's balance and the clock.
 * The first enabling starts StartWhenShown, which waits a frame, writes the discount and hands
 * over to Tick. Tick asks CanShow once a second until the component is destroyed, so the badge can
 * hide and come back without being enabled again.
 */
#include "ui/near_miss/more_customers_special_offer_badge.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "offers/out_of_customers.h"
#include "offers/special_offer_service.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/more_customers_special_offer.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(MoreCustomersSpecialOfferBadge, Component);

namespace {

constexpr float kTickSeconds = 1;

}  // namespace

void MoreCustomersSpecialOfferBadge::OnCreated() {
  button->onClick.Add(this, &MoreCustomersSpecialOfferBadge::OnButtonClicked);
}

void MoreCustomersSpecialOfferBadge::OnEnabled() {
  // The loop outlives a disabling, so a second start would leave two of them running.
  if (!std::exchange(started, true)) Detach(StartWhenShown());
}

Task<> MoreCustomersSpecialOfferBadge::StartWhenShown() {
  co_await NextFrame(CancellationToken::OnDestroy(this));
  const auto offer = G::specialOfferService->outOfCustomers;
  if (!offer) {
    contents->SetActive(false);
    co_return;
  }
  discountPanel->SetActive(offer->Discount > 0);
  discountText->SetText(fmt::format("{}%", offer->Discount));
  G::specialOfferService->IfExpiredReset(*offer);
  Detach(Tick(CancellationToken::OnDestroy(this)));
}

Task<> MoreCustomersSpecialOfferBadge::Tick(CancellationToken token) {
  while (!token.IsCancelled()) {
    TimeSpan left;
    const bool shown = CanShow(left);
    contents->SetActive(shown);
    if (shown) timeLeftText->SetText(ToPrettySimpleTime(left));
    co_await Delay(kTickSeconds, token);
  }
}

bool MoreCustomersSpecialOfferBadge::CanShow(TimeSpan& timeLeft) const {
  timeLeft = {};
  const auto offer = G::specialOfferService->outOfCustomers;
  if (!offer) return false;
  G::specialOfferService->TryObserveOffer(*offer);
  timeLeft = G::specialOfferService->GetOfferExpireTime(*offer) - G::time->NowDateTime();
  // One extra customer in hand is enough to hide the badge, while a remaining time of exactly zero
  // still shows it.
  return G::playerCurrencyService->GetCount(CurrencyType::MoreCustomers) < 1 && timeLeft.ticks >= 0;
}

void MoreCustomersSpecialOfferBadge::OnButtonClicked() {
  // Sets the near-miss window aside before the offer opens; the offer popup brings it back by
  // passing false to the same signal.
  F::HideNearMiss(true);
  Detach(G::uiRoot->MoreCustomersSpecialOffer.GetWindow()->Show());
}
