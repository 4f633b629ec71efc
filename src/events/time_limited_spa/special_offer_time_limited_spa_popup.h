// One tier of the event spa's offer: two products side by side, each sold once in its tier, with the tier's countdown.
#pragma once

#include "offers/offer_view_data.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CurrencyDisplayView;
class CustomButton;
class OfferOldPriceView;
class ShopPriceGroup;
class Text;

// A row of reward places in one side of the window.
struct SpecialOfferTimeLimitedSpaContainer {
  Ref<SceneObject> row;
  std::vector<Ref<CurrencyDisplayView>> itemViews;
  FIELDS(row, itemViews)
};

class SpecialOfferTimeLimitedSpaPopup : public UIPopup {
 public:
  int offerTier = 1;
  Ref<Text> titleText, timerText;
  Ref<CustomButton> closeButton;
  std::vector<SpecialOfferTimeLimitedSpaContainer> leftRows, rightRows;
  Ref<CustomButton> leftPurchaseButton, rightPurchaseButton;
  Ref<ShopPriceGroup> leftPriceText, rightPriceText;
  OptionalRef<OfferOldPriceView> leftOldPriceText, rightOldPriceText;
  Ref<SceneObject> leftPricePanel, rightPricePanel, leftPurchasedPanel, rightPurchasedPanel;
  OptionalRef<Text> leftPurchasedPanelText, rightPurchasedPanelText;
  OptionalRef<SceneObject> leftPurchasedBg, rightPurchasedBg, leftActiveBg, rightActiveBg, rightPurchasedPanelExtra;
  OptionalRef<Animator> leftAnimator, rightAnimator;
  FIELDS(offerTier, titleText, timerText, closeButton, leftRows, rightRows, leftPurchaseButton, rightPurchaseButton,
         leftPriceText, rightPriceText, leftOldPriceText, rightOldPriceText, leftPricePanel, rightPricePanel,
         leftPurchasedPanel, rightPurchasedPanel, leftPurchasedPanelText, rightPurchasedPanelText, leftPurchasedBg,
         rightPurchasedBg, leftActiveBg, rightActiveBg, rightPurchasedPanelExtra, leftAnimator, rightAnimator)

  // The argument changes nothing: after a purchase the window is set up as before.
  void Setup(bool isAfterPurchase);
  void RefreshPopupState();
  void OnPurchaseHandled(const std::string& purchasedProductId);

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnFinishAnimate() override;

 private:
  struct Side {
    std::string productId;
    OfferViewData viewData;
  };
  void SetUpSide(const Side& side, std::vector<SpecialOfferTimeLimitedSpaContainer>& rows, ShopPriceGroup& price,
                 const OptionalRef<OfferOldPriceView>& oldPrice);
  void Purchase(const Side& side);

  Side left, right;
  bool allPurchased = false;
  DateTime endTime;
};
