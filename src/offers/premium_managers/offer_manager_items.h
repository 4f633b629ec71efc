// The shop's entries of premium managers: one manager's pack, and a bundle of managers. Both are bought straight
// from the entry; in the "BlackFriday" look they also count the sale down.
#pragma once

#include "engine/scene/component.h"
#include "offers/offer_view_data.h"

class CurrencyDisplayView;
class CustomButton;
class Image;
class ShopPriceGroup;
class Text;

// Sells one manager; its purchase goes by a fixed tier, not by the view's.
class OfferManagerPackItem : public Component {
 public:
  // May be called again to show another offer. `isTLS` picks the event's tables and title for the
  // manager, whatever its reward type says.
  void Setup(const OfferViewData& view, bool isTLS);
  void OnClickBuy();
  // Refers to the entry's own copy, which the next Setup overwrites.
  const OfferViewData& CachedOffer() const { return cachedOffer; }

 private:
  void OnUpdate() override;

  Ref<Image> managerImage;
  OptionalRef<Image> stationImage;
  Ref<Text> titleText;
  OptionalRef<Text> levelText;
  OptionalRef<Text> timerText;
  Ref<ShopPriceGroup> priceText;
  OptionalRef<Text> discountText;
  OptionalRef<Text> discountDescText;
  // The number of displays caps how many extra rewards can be seen.
  std::vector<Ref<CurrencyDisplayView>> currencyDisplayViews;
  Ref<CustomButton> buyButton;
  OptionalRef<SceneObject> rootRewards;
  FIELDS(managerImage, stationImage, titleText, levelText, timerText, priceText, discountText, discountDescText,
         currencyDisplayViews, buyButton, rootRewards)

  OfferViewData cachedOffer;
  // Taken at Setup; a sale that starts later shows its countdown after the next Setup.
  bool isBlackFriday = false;
  // Set once the buy button is bound, so that Setup can be repeated.
  bool initialized = false;
};

// Sells several managers under the picture and name of the current saga map, read at Setup.
class OfferManagerBundleItem : public Component {
 public:
  void Setup(const OfferViewData& view);
  void OnClickBuy();
  const OfferViewData& CachedOffer() const { return cachedOffer; }

 private:
  void OnUpdate() override;

  OptionalRef<SceneObject> rootItems;
  OptionalRef<Image> imgSpa;
  // Pictures without a manager are hidden.
  std::vector<Ref<Image>> imgManagers;
  OptionalRef<Text> txtWorldName;
  Ref<Text> txtTitle;
  OptionalRef<Text> txtTag;
  OptionalRef<Text> txtDiscount;
  OptionalRef<Text> txtTimer;
  Ref<ShopPriceGroup> priceGroup;
  std::vector<Ref<CurrencyDisplayView>> currencyDisplayViews;
  Ref<CustomButton> btnBuy;
  FIELDS(rootItems, imgSpa, imgManagers, txtWorldName, txtTitle, txtTag, txtDiscount, txtTimer, priceGroup,
         currencyDisplayViews, btnBuy)

  OfferViewData cachedOffer;
  // Chooses the tag's text and turns the countdown on.
  bool isBlackFriday = false;
  bool initialized = false;
};
