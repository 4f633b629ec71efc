/*
 * Fills the popup from the current out-of-customers offer at each showing, counts down to the
 * offer's end and sells the pack. Show stores the offer before SetUpOffer reads it, and SetUpOffer
 * replaces the ticker. The close button and an expired countdown both end in OnClose, which brings
 * back the near-miss window. OnBuy hands over to BuyAndReturn, which compares the customer count
 * before and after to decide whether that window must return.
 */
#include "ui/near_miss/more_customers_special_offer.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/purchase_handler.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "offers/offer_handler.h"
#include "offers/offer_old_price_view.h"
#include "offers/out_of_customers.h"
#include "offers/special_offer_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(MoreCustomersSpecialOffer, UIPopup);

namespace {

constexpr float kTickSeconds = 1;

}  // namespace

void MoreCustomersSpecialOffer::OnCreated() {
  buyButton->onClick.Add(this, &MoreCustomersSpecialOffer::OnBuy);
  closeButton->onClick.Add(this, &MoreCustomersSpecialOffer::OnClose);
}

Task<bool> MoreCustomersSpecialOffer::Show() {
  offer = G::specialOfferService->outOfCustomers;
  if (!offer) co_return false;
  // The configuration may have changed the pack since the last showing.
  SetUpOffer();
  co_return co_await UIPopup::Show();
}

void MoreCustomersSpecialOffer::SetUpOffer() {
  CopyManager& copy = *Zoq::Copy();
  titleText->SetText(copy.GetCopy("Popup_MoreCustomer_SpecialOffer_Title"));
  descriptionText->SetText(copy.GetCopy("Popup_MoreCustomer_SpecialOffer_Desc"));
  packCountText->SetText(fmt::format("x{}", offer->CustomerCount));
  if (const IAPDataItem* item = G::gameSupport->iapHandler->GetIAP(offer->ProductId)) {
    priceText->SetText(item->normalPrice);
  }
  if (oldPriceView) oldPriceView->Setup(G::offerHandler->GetOldPriceView(offer->ProductId, offer->Discount, false), "");
  G::specialOfferService->TryObserveOffer(*offer);
  expireTime = G::specialOfferService->GetOfferExpireTime(*offer);

  // An earlier showing may have left a Tick waiting. It is cancelled so that two loops do not
  // write the same text, and a fresh source is made because a cancelled one stays cancelled.
  if (ticker) ticker->Cancel();
  ticker.emplace();
  Detach(Tick(CancellationToken::Either(ticker->Token(), CancellationToken::OnDestroy(this))));
}

Task<> MoreCustomersSpecialOffer::Tick(CancellationToken token) {
  while (!token.IsCancelled()) {
    // The time left is read before the wait and tested after it. A reading of 0.4 seconds passes
    // the test, the next is about -0.6, and the popup closes one more wait later.
    const TimeSpan left = expireTime - G::time->NowDateTime();
    timeLeftText->SetText(ToPrettySimpleTime(left));
    co_await Delay(kTickSeconds, token);
    // OnClose also brings back the near-miss window, so it is skipped when the popup is already
    // hidden.
    if (left.ticks < 0) {
      // Its time ran out while it was up: the near-miss window takes over again.
      if (Owner()->ActiveSelf()) OnClose();
      co_return;
    }
  }
}

void MoreCustomersSpecialOffer::OnPurchaseHandled(const std::string& productId) {
  if (offer && productId == offer->ProductId) Detach(Hide());
}

void MoreCustomersSpecialOffer::OnClose() {
  F::HideNearMiss(false);
  Detach(Hide());
}

void MoreCustomersSpecialOffer::OnBuy() {
  if (!offer) return;
  G::shopService->SetShopOpenReason(OpenShopReason::NearMiss, {}, 0);
  // The count has to be taken before the purchase starts, as it is the mark that success is
  // measured against.
  Detach(BuyAndReturn(G::playerCurrencyService->GetCount(CurrencyType::MoreCustomers)));
}

// A bought pack returns to the near-miss window when the purchase success window closes. One that failed, was
// cancelled or never started would leave the level paused behind nothing, so the window comes back here.
Task<> MoreCustomersSpecialOffer::BuyAndReturn(int64_t customersBefore) {
  const int64_t offerId = offer->OfferId;
  const bool started = G::offerHandler->TryPurchaseSpecialOffer(offerId, 0, false);
  Detach(Hide());
  if (started) co_await Until([] { return !G::purchaseHandler->PurchaseInProcess(); });
  // Success is judged by the balance: going from 0 to 3 ends here and leaves the open reason at
  // NearMiss, while 0 and still 0 clears the reason and brings the window back.
  if (G::playerCurrencyService->GetCount(CurrencyType::MoreCustomers) > customersBefore) co_return;
  G::shopService->SetShopOpenReason(OpenShopReason::None, {}, 0);
  F::HideNearMiss(false);
}
