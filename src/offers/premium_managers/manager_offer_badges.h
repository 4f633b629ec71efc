// The lobby's badges of premium managers: the next manager to hire, and the next bundle of managers. A tap opens that
// offer's popup, or in the event spa the all-pack popup of its manager.
#pragma once

#include "offers/offer_view_data.h"
#include "ui/hub/hud_view.h"

class CustomButton;
class Image;
class Text;

// What both badges show: the button that opens their offer, its sale tag, and its discount with the caption of a sale.
class ManagerBadge : public HUDView {
 public:
  virtual void OnClick() = 0;

 protected:
  // Keeps the offer for the tap and shows its tag and discount; the first time, it also binds the tap and takes the
  // badge's slots in the badge columns.
  void ShowOffer(const OfferViewData& view, std::string_view saleTagKey);

  OfferViewData cachedOffer;

 private:
  OptionalRef<Text> saleTag;
  OptionalRef<Text> discountText;
  OptionalRef<Text> discountDescText;
  Ref<CustomButton> button;
  FIELDS(saleTag, discountText, discountDescText, button)

  bool initialized = false;
};

class ManagerOfferBadgeUI : public ManagerBadge {
 public:
  void Setup(const OfferViewData& view, bool isTLS);
  void OnClick() override;

 private:
  Ref<Image> managerImage;
  FIELDS(managerImage)

  bool cachedIsTLS = false;
  int managerOfferTargetIndex = 0;
};

class ManagerBundleOfferBadgeUI : public ManagerBadge {
 public:
  void Setup(const OfferViewData& view);
  void OnClick() override;

 private:
  std::vector<Ref<Image>> imgManagers;
  FIELDS(imgManagers)
};
