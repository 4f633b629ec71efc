// The struck-through old price and the discount tag of an offer. Either part may be left out of a template.
#pragma once

#include "engine/scene/component.h"

class Text;

class OfferOldPriceView : public Component {
 public:
  struct ViewData {
    std::string OldPrice;          // As shown.
    double Discount = 0;           // Percent.
    bool HideTagDiscount = false;  // Keeps the old price but hides the tag.
  };

  // The discount's own text, the same in every language.
  static constexpr const char* kDiscountTag = "-{0}%";

  // An empty format shows the discount tag above.
  void Setup(const ViewData& viewData, const std::string& discountFormatCopy);
  // A tag of the offer's own in place of the discount.
  void SetDiscountText(const std::string& text);

 private:
  OptionalRef<SceneObject> discountPanel;
  OptionalRef<SceneObject> oldPricePanel;
  OptionalRef<Text> oldPriceText;
  OptionalRef<Text> discountText;
  FIELDS(discountPanel, oldPricePanel, oldPriceText, discountText)
};
