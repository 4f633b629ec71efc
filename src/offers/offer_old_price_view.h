// The struck-through old price and the discount tag of an offer.
#pragma once

#include "engine/core/not_built.h"
#include "engine/scene/component.h"

class OfferOldPriceView : public Component {
 public:
  struct ViewData {
    std::string OldPrice;          // As shown.
    double Discount = 0;           // Percent.
    bool HideTagDiscount = false;  // Keeps the old price but hides the tag.
  };

  void Setup(const ViewData& viewData, const std::string& discountFormatCopy) { NOT_BUILT(); }
};
