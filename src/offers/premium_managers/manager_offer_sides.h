// The two halves that the premium-manager popups are built from: the side that sells one manager's pack, and the
// side that sells a bundle of managers. Each popup words them a little differently, as its options say.
#pragma once

#include "engine/scene/component.h"

class CurrencyDisplayView;
class CustomButton;
class Image;
class OfferOldPriceView;
class ShopPriceGroup;
class Text;
struct OfferViewData;

class ManagerPackSide : public Component {
 public:
  struct Wording {
    bool alwaysPackTitle = false;  // "{0} Pack" even without extra rewards.
    const char* descriptionKey = "Popup_Store_PremiumManager_Pack_Desc";
    bool rangeForEventManager = false;  // An event spa manager shows its levels, not the event's title.
    // An event spa manager is known by the event's number for it, and its station looked up by that number first.
    bool indexedEventStation = false;
  };

  void Setup(const OfferViewData& offer, const Wording& wording);
  // The station picture, once the spa's pictures have been loaded.
  void ShowStation();

  int managerId = 0;
  bool isTLSManager = false;
  Ref<CustomButton> buyButton;

 private:
  Ref<Image> portrait;
  Ref<Image> station;
  Ref<Text> title;
  Ref<Text> level;
  Ref<Text> description;
  OptionalRef<SceneObject> currencyRoot;
  std::vector<Ref<CurrencyDisplayView>> displays;
  Ref<ShopPriceGroup> price;
  FIELDS(buyButton, portrait, station, title, level, description, currencyRoot, displays, price)

  bool indexedEventStation = false;
};

class ManagerBundleSide : public Component {
 public:
  // The themed texts are used while a "BlackFriday" sale runs; the event spa's managers show the event's title as it
  // stands, or within the bundle's own wording.
  void Setup(const OfferViewData& offer, bool isBlackFriday, bool plainEventTitle);
  void OnUpdate() override;

  Ref<CustomButton> buyButton;

 private:
  std::vector<Ref<SceneObject>> slots;  // Each a portrait over its levels.
  std::vector<Ref<Image>> portraits;
  std::vector<Ref<Text>> levels;
  OptionalRef<SceneObject> currencyRoot;
  std::vector<Ref<CurrencyDisplayView>> displays;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> tag;
  OptionalRef<Text> timerCaption;
  OptionalRef<Text> timer;
  Ref<ShopPriceGroup> price;
  Ref<OfferOldPriceView> oldPrice;
  FIELDS(buyButton, slots, portraits, levels, currencyRoot, displays, title, description, tag, timerCaption, timer,
         price, oldPrice)

  bool isBlackFriday = false;
};
