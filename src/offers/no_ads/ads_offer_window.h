// The window that sells time without interstitial adverts, with its bonus rewards: the temporary no-ads offer, or the
// current step of the progressive one. Opened by the game, its close asks once per cooldown whether the player means
// it.
#pragma once

#include "offers/no_ads/ads_offer_view_data.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class OfferOldPriceView;
class Text;

// Setup must run before the window is shown: the handlers take the offer, tier and product from
// the stored view data, which is empty until then.
class AdsOfferWindow : public UIPopup {
 public:
  using ViewData = AdsOfferViewData;

  // Ends without waiting.
  Task<> Setup(ViewData offerViewData);
  // Closes the window only for a purchase whose source is the no-ads offer.
  void OnPurchaseHandled(const std::string& reasonSource);
  void OnIapInitialized(bool isSuccess, const std::string& failureReason);

  void BuyNoAds();
  void OnCloseButton();
  void OnAcceptButton();
  void OnDeclineButton();
  // Works from the stored product and discount, so it can be called again whenever store prices
  // arrive.
  void UpdatePrice();
  void SetupRewards(const std::vector<CurrencyDisplayData>& rewardData);
  void OnClose();

  // A reference into the window: the next Setup replaces what it refers to. The temporary no-ads
  // reward is no longer in its list.
  const ViewData& CurrentViewData() const { return viewData; }

 private:
  void OnCreated() override;
  void OnUpdate() override;

  Ref<CustomButton> buyButton;
  Ref<CustomButton> closeButton;
  // Hidden while temporary no-ads time is running.
  OptionalRef<CustomButton> closeTextButton;
  OptionalRef<Text> timerText;
  Ref<Text> priceText;
  // Every one of these texts gets the same discount.
  std::vector<Ref<Text>> discountTexts;
  OptionalRef<OfferOldPriceView> oldPriceView;
  OptionalRef<SceneObject> rootTimer;
  OptionalRef<SceneObject> rootActive;
  OptionalRef<SceneObject> rootRewards;
  OptionalRef<SceneObject> rootTagContainer;
  // Lit from the first on, as many as the offer's tag number says.
  std::vector<Ref<SceneObject>> rootTags;
  // Their number limits how many rewards can be shown.
  std::vector<Ref<CurrencyDisplayView>> displayViews;
  // Lies within this window and asks before closing; accept closes the offer, decline returns to
  // it.
  Ref<SceneObject> confirmationPopup;
  Ref<CustomButton> acceptButton;
  Ref<CustomButton> declineButton;
  Ref<Text> acceptText;
  Ref<Text> declineText;
  OptionalRef<Text> title;
  OptionalRef<Text> textPremium;
  OptionalRef<Text> textGet;
  OptionalRef<Text> textDurationAmount;
  OptionalRef<Text> disclaimer;
  OptionalRef<Text> textActive;
  OptionalRef<Text> confirmationTitle;
  OptionalRef<Text> confirmationDesc;
  OptionalRef<Text> textRewardTitle;
  OptionalRef<Text> textContinue;
  FIELDS(buyButton, closeButton, closeTextButton, timerText, priceText, discountTexts, oldPriceView, rootTimer,
         rootActive, rootRewards, rootTagContainer, rootTags, displayViews, confirmationPopup, acceptButton,
         declineButton, acceptText, declineText, title, textPremium, textGet, textDurationAmount, disclaimer,
         textActive, confirmationTitle, confirmationDesc, textRewardTitle, textContinue)

  ViewData viewData;
  // Read from the configuration at Setup and kept, so the timer follows the system the window was
  // opened under.
  bool isProgressiveNoAdsOffer = false;
};
