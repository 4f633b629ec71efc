// One premium manager for money or gems, or for gems alone, in the regular or the event spa's look.
#pragma once

#include "offers/offer_view_data.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class ShopPriceGroup;
class Text;

class SpecialOfferManagerPopup : public UIPopup {
 public:
  void Setup(const OfferViewData& offerGems, bool isTLS);
  // The first offer supplies only the money price. The manager, the texts and the id to buy come
  // from offerGems.
  void Setup(const OfferViewData& offer, const OfferViewData& offerGems, bool isTLS);
  void OnPurchaseHandled(const std::string& reasonSource);

 private:
  void Register();
  void CommonSetup(const OfferViewData& offerGems, bool isTLS);
  void Buy(int tierIndex, bool withGems);
  // Hides the window and then restores the upgrade popup's currency display.
  Task<> Close();
  void RefreshGems();

  Ref<CustomButton> closeButton;
  Ref<Image> background;
  Ref<Image> inner;
  Ref<Image> closeIcon;
  // As many as the scene holds; all get the look's one star sprite.
  std::vector<Ref<Image>> stars;
  Ref<Image> portrait;
  Ref<Image> station;
  Ref<Image> stationTLS;
  Ref<Text> title;
  Ref<Text> text;
  Ref<Text> orText;
  Ref<Text> level;
  Ref<Text> gemsText;
  Ref<SceneObject> rootMoney;
  Ref<CustomButton> moneyButton;
  Ref<ShopPriceGroup> moneyPrice;
  Ref<CustomButton> gemsButton;
  Ref<ShopPriceGroup> gemsPrice;
  FIELDS(closeButton, background, inner, closeIcon, stars, portrait, station, stationTLS, title, text, orText, level,
         gemsText, rootMoney, moneyButton, moneyPrice, gemsButton, gemsPrice)

  int64_t offerId = 0;
  // Filled by each Setup and read for the splash after a gem purchase.
  std::optional<OfferViewData> gemsOffer;
  // True only during a gem attempt in Buy.
  bool isUsingGems = false;
  // Keeps the handlers from being added twice.
  bool initialized = false;
};
