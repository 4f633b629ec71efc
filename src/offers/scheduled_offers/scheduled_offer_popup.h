// What the seven weekly-sale popups share: the sale's themed title and pictures, its countdown, one column per tier
// shown (rewards, price, old price and buy button), and closing once a weekly sale has been bought. Each kind names
// its pictures, fixed texts and tiers; the progressive sale adds the order in which its steps are bought.
#pragma once

#include "offers/offer_view_data.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CurrencyDisplayView;
class CustomButton;
class Image;
class OfferOldPriceView;
class ShopPriceGroup;
class Text;
enum class ScheduledOfferType : int32_t;

struct ScheduledOfferColumn {
  std::vector<Ref<CurrencyDisplayView>> displayViews;
  Ref<ShopPriceGroup> priceGroup;
  OptionalRef<OfferOldPriceView> oldPriceView;
  Ref<CustomButton> btnBuy;
  OptionalRef<CustomButton> btnLockedBuy;  // The progressive sale's step that comes later.
  OptionalRef<Animator> lockedAnimator;
  FIELDS(displayViews, priceGroup, oldPriceView, btnBuy, btnLockedBuy, lockedAnimator)
};

class ScheduledOfferPopup : public UIPopup {
 public:
  // One view data for each column, in column order.
  void Setup(const std::vector<OfferViewData>& columnViews);
  virtual void OnClickBuy(int tier);
  virtual void OnClickClose();
  virtual void OnPurchaseHandled(const std::string& reasonSource);
  ScheduledOfferType Type() const;

 protected:
  // The kind, its pictures by base name (in the order of `themedImages`), its fixed texts, and the copy that formats
  // its old prices (empty for "-{0}%").
  struct Kind {
    ScheduledOfferType type;
    std::vector<std::string> imageBases;
    std::vector<std::pair<const char*, const char*>> fixedTexts;  // Field name of `fixedTexts` and its copy key.
    const char* oldPriceFormat = "";
    bool simplifyAmounts = false;
    bool colonTimer = false;
  };
  virtual const Kind& KindOf() const = 0;
  virtual void AfterSetup() {}

  Task<> OnShow() override;
  void OnUpdate() override;

  std::vector<ScheduledOfferColumn> columns;
  std::vector<OfferViewData> views;
  bool iapBought = false;

 private:
  Ref<Text> txtTitle;
  OptionalRef<Text> txtTitleOutline;
  Ref<Text> txtTimer;
  Ref<CustomButton> btnClose;
  std::vector<Ref<Image>> themedImages;
  std::vector<Ref<Text>> fixedTexts;
  FIELDS(txtTitle, txtTitleOutline, txtTimer, btnClose, themedImages, fixedTexts, columns)
};
