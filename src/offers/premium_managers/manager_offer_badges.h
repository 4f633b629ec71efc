// The lobby's badges of premium managers: the next manager to hire, and the next bundle of managers. A tap opens that
// offer's popup, or in the event spa the all-pack popup of its manager.
#pragma once

#include "offers/offer_view_data.h"
#include "ui/hub/hud_view.h"

class CustomButton;
class Image;
class Text;

class ManagerOfferBadgeUI : public HUDView {
 public:
  void Setup(const OfferViewData& view, bool isTLS);
  void OnClick();

 private:
  Ref<Image> managerImage;
  OptionalRef<Text> saleTag;
  OptionalRef<Text> discountText;
  OptionalRef<Text> discountDescText;
  Ref<CustomButton> button;
  FIELDS(managerImage, saleTag, discountText, discountDescText, button)

  bool initialized = false;
  OfferViewData cachedOffer;
  bool cachedIsTLS = false;
  int managerOfferTargetIndex = 0;
};

class ManagerBundleOfferBadgeUI : public HUDView {
 public:
  void Setup(const OfferViewData& view);
  void OnClick();

 private:
  std::vector<Ref<Image>> imgManagers;
  OptionalRef<Text> saleTag;
  OptionalRef<Text> discountText;
  OptionalRef<Text> discountDescText;
  Ref<CustomButton> btn;
  FIELDS(imgManagers, saleTag, discountText, discountDescText, btn)

  bool initialized = false;
  OfferViewData cachedOffer;
};
