#include "offers/special_offers/new_starter_offer_popup.h"

#include "app/g.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "commerce/shop/shop_service.h"
#include "commerce/store/iap_source_reason.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_handler.h"
#include "offers/offer_old_price_view.h"
#include "offers/offer_view_data.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(NewStarterOfferPopup, UIPopup);

void NewStarterOfferPopup::Setup(const OfferViewData& offerViewData) {
  txtTitle->SetCopyKey("Popup_IAP_NewStarterOffer_Title");
  expireTime = offerViewData.ExpireTime;
  offerBundleId = offerViewData.OfferId;
  offerBundleTier = offerViewData.TierIndex;
  isFree = offerViewData.ProductId.empty() && offerViewData.PriceData.Currency.type == CurrencyType::None;
  lastSecond = -1;
  closingAtEnd = false;

  // Views past the tier's rewards would go on showing goods of an earlier setup that this purchase does not give.
  const auto& rewards = offerViewData.Rewards;
  for (size_t k = 0; k < displayViews.size(); ++k) {
    displayViews[k]->SetActive(k < rewards.size());
    if (k < rewards.size()) displayViews[k]->SetupDataOnly(rewards[k], false, false);
  }

  btnBuy->onClick.Clear();
  btnBuy->onClick.Add(this, &NewStarterOfferPopup::OnClickBuy);
  btnClose->onClick.Clear();
  btnClose->onClick.Add(this, &NewStarterOfferPopup::OnClickClose);

  priceGroup->SetVisuals(offerViewData.PriceData);
  oldPriceView->Setup(offerViewData.OldPriceData, "");
  if (!offerViewData.tagCopy.empty()) {
    oldPriceView->SetDiscountText(Zoq::Copy()->GetCopy(offerViewData.tagCopy));
  }
  UpdateTimers();
}

void NewStarterOfferPopup::OnUpdate() { UpdateTimers(); }

bool NewStarterOfferPopup::HasEnded() const { return expireTime != DateTime() && expireTime <= G::time->NowDateTime(); }

// An offer whose time ran out while its window stood open, as over a night away, closes rather than read "0h 0m".
void NewStarterOfferPopup::UpdateTimers() {
  if (expireTime == DateTime()) return;
  if (HasEnded()) {
    if (!std::exchange(closingAtEnd, true)) Detach(Hide());
    return;
  }
  const auto second = static_cast<int32_t>(Frame::Time());
  if (second == lastSecond) return;
  lastSecond = second;
  txtTimer->SetText(ToPrettySimpleTime(expireTime - G::time->NowDateTime(), 0, false, false));
}

void NewStarterOfferPopup::OnClickBuy() {
  if (HasEnded()) return;
  const bool claimed = G::offerHandler->TryPurchaseSpecialOffer(offerBundleId, offerBundleTier, false);
  // A free tier is claimed without a purchase to be told of; left open, it could be claimed again and again.
  if (claimed && isFree) Detach(Hide());
}

void NewStarterOfferPopup::OnClickClose() { Detach(Hide()); }

void NewStarterOfferPopup::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::OFFER) return;
  G::shopService->ShopFlow = false;
  Detach(Hide());
}

void UIRoot::OpenNewStarterOfferPopup(const OfferViewData& offerViewData) {
  const auto popup = NewStarterOfferPopup.GetWindow();
  popup->Setup(offerViewData);
  Detach(popup->Show());
}
