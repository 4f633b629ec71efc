// A premium manager offered three ways at once: alone for money or gems, in a pack with extra rewards, and in a
// bundle with the other managers of the spa's map that the player still lacks. A side without an offer is hidden.
#pragma once

#include "offers/offer_view_data.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class ShopPriceGroup;
class Text;
enum class ShopTab : int32_t;

class SpecialOfferManagerAllPackPopup : public UIPopup {
 public:
  // What the window hub was asked to show, so that a return from the shop can ask again.
  struct Request {
    int index = 0;
    bool isTLS = false;
    int overrideWorldIndex = -1;
    bool fromCollectionBook = false;
  };

  void Setup(std::optional<OfferViewData> offerSingle, std::optional<OfferViewData> offerSingleWithGems,
             std::optional<OfferViewData> offerPack, std::optional<OfferViewData> offerBundle, bool isTLS,
             bool fromCollectionBook);
  // Loads the station pictures before it opens, for at most a few seconds.
  Task<bool> Show() override;
  void RefreshCurrencyTexts();
  void OnPurchaseHandled(const std::string& reasonSource);

  // Which sides the last set-up showed, and what they sell.
  bool ShowsSingle() const { return showOfferSingle; }
  bool ShowsPack() const { return showOfferPack; }
  bool ShowsBundle() const { return showOfferBundle; }
  int TargetManager() const { return targetManager; }

  Request lastRequest;

 private:
  void RegisterButtons();
  void SetupSingle(const std::optional<OfferViewData>& offerSingle, const std::optional<OfferViewData>& withGems,
                   bool showGems);
  void Buy(int64_t offerId, int tierIndex, bool withGems);
  void OnShopClicked(ShopTab shopTab);
  Task<> LoadStationPictures();

  Ref<CustomButton> closeButton;
  Ref<Image> coinIcon;
  Ref<Text> coinsText;
  Ref<Text> gemsText;
  Ref<CustomButton> addGemsButton;

  Ref<SceneObject> rootSingle;
  Ref<Image> singlePortrait;
  Ref<Image> singleStation;
  Ref<Text> singleTitle;
  Ref<Text> singleLevel;
  Ref<Text> singleOrText;
  Ref<SceneObject> rootSingleMoney;
  Ref<CustomButton> singleMoneyButton;
  Ref<ShopPriceGroup> singleMoneyPrice;
  Ref<SceneObject> rootSingleGems;
  Ref<CustomButton> singleGemsButton;
  Ref<ShopPriceGroup> singleGemsPrice;

  Ref<SceneObject> rootPack;
  Ref<class ManagerPackSide> packSide;
  Ref<SceneObject> rootBundle;
  Ref<class ManagerBundleSide> bundleSide;
  FIELDS(closeButton, coinIcon, coinsText, gemsText, addGemsButton, rootSingle, singlePortrait, singleStation,
         singleTitle, singleLevel, singleOrText, rootSingleMoney, singleMoneyButton, singleMoneyPrice, rootSingleGems,
         singleGemsButton, singleGemsPrice, rootPack, packSide, rootBundle, bundleSide)

  int64_t offerSingleId = 0;
  int64_t offerPackId = 0;
  int64_t offerBundleId = 0;
  int offerBundleTier = 0;
  std::optional<OfferViewData> gemsOffer;
  bool isUsingGems = false;
  bool isFromCollectionBook = false;
  bool isTLS = false;
  bool isTLSManager = false;
  int targetManager = 0;
  bool showOfferSingle = false;
  bool showOfferPack = false;
  bool showOfferBundle = false;
  bool isBlackFriday = false;
  bool initialized = false;
  bool watchingCurrencies = false;  // One subscription each, for as long as the popup exists.
};
