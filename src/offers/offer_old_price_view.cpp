/*
 * Fills an offer's old price and discount tag from ready-made values and hides what does not
 * apply; no price is worked out here.
 */
#include "offers/offer_old_price_view.h"

#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(OfferOldPriceView, Component);

void OfferOldPriceView::Setup(const ViewData& viewData, const std::string& discountFormatCopy) {
  // The number in its shortest form: -66% rather than -66.0%.
  const std::string format = discountFormatCopy.empty() ? kDiscountTag : discountFormatCopy;
  TrySetText(discountText, Format(format, viewData.Discount));
  TrySetText(oldPriceText, viewData.OldPrice);
  const bool discounted = viewData.Discount != 0;
  TrySetActive(discountPanel, discounted && !viewData.HideTagDiscount);
  TrySetActive(oldPricePanel, discounted);
}

// Call it after Setup, which writes the same text; the panel stays shown or hidden as it was.
void OfferOldPriceView::SetDiscountText(const std::string& text) { TrySetText(discountText, text); }
