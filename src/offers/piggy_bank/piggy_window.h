// The piggy bank's buy screen: the pot against its minimum and maximum, the discount, the price and the time left,
// with its own look for a pot still filling, one that can be bought, a full one, and the last chance after expiry.
#pragma once

#include "engine/core/date_time.h"
#include "offers/piggy_bank/piggy_service.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CustomButton;
class Image;
class Text;

class PiggyWindow : public UIPopup {
 public:
  struct ViewData : PiggyPot {
    std::string ProductId;
    double Discount = 0;  // A fraction: 0.33 for 33 per cent.
    std::string Price;
  };

  MEMBER_ENUM(Progress, None, CanNotBuy, CanBuy, Full);

  // Everything an opening does but the showing itself.
  void SetUp(ViewData data, bool isLastChance);
  void ResetAnimation();
  void UpdateVisuals();
  void OnIapInitialized(bool isSuccess);
  void OnPurchaseHandled(const std::string& reasonSource);
  void OnClose();
  // The pot being emptied into the player's gems; no flow plays it, the template may.
  void TryAnimateProgress();

 private:
  void OnCreated() override;
  void OnUpdate() override;

  void UpdateSubtitles();
  void UpdateIcon();
  void UpdateButtons();
  void UpdateTimers(const std::string& timeRemaining);
  void BuyPiggy();
  void BuyPiggyFail();
  void OnButtonInfoPressed();
  Task<> AnimateProgress(CancellationToken token);

  Ref<SceneObject> progressBarContainer;
  Ref<SceneObject> minGemDividerContainer;
  Ref<Text> minGemAmountTextField, maxGemsProgressAmountTextField, maxGemsProgressTipTextField;
  Ref<Image> progressBarFill;
  Ref<Text> canNotBuyTitle, canNotBuySubtitle;
  Ref<SceneObject> canNotBuyButtonContainer;
  Ref<CustomButton> canNotBuyButton;
  Ref<Text> minGemTip;
  Ref<Text> canBuyTitle, canBuySubtitle;
  Ref<SceneObject> canBuyButtonContainer;
  Ref<CustomButton> canBuyButton;
  Ref<Text> fullTitle, fullSubtitle;
  Ref<SceneObject> fullButtonContainer;
  Ref<CustomButton> fullButton;
  Ref<Text> lastChanceTitle, lastChanceSubtitle, lastChanceHint;
  Ref<SceneObject> regularTimerContainer;
  Ref<Text> regularTimerTextField;
  Ref<SceneObject> lastChanceTimerContainer;
  Ref<Text> lastChanceTimerTextField;
  Ref<Text> upToText, discountTextField, offText;
  OptionalRef<Animator> piggyCollectedAnimator;
  Ref<CustomButton> closeButton;
  Ref<Text> currentGemsTextField;
  Ref<Image> piggyIcon;
  std::vector<Ref<Text>> priceTextFields;
  Ref<CustomButton> buttonInfo;
  FIELDS(progressBarContainer, minGemDividerContainer, minGemAmountTextField, maxGemsProgressAmountTextField,
         maxGemsProgressTipTextField, progressBarFill, canNotBuyTitle, canNotBuySubtitle, canNotBuyButtonContainer,
         canNotBuyButton, minGemTip, canBuyTitle, canBuySubtitle, canBuyButtonContainer, canBuyButton, fullTitle,
         fullSubtitle, fullButtonContainer, fullButton, lastChanceTitle, lastChanceSubtitle, lastChanceHint,
         regularTimerContainer, regularTimerTextField, lastChanceTimerContainer, lastChanceTimerTextField, upToText,
         discountTextField, offText, piggyCollectedAnimator, closeButton, currentGemsTextField, piggyIcon,
         priceTextFields, buttonInfo)

  std::optional<CancellationSource> animationTokenSource;
  bool lastChance = false;       // Within the last stretch of the collect timer.
  bool lastChancePopup = false;  // Shown after expiry, as the one last chance.
  Progress progress = Progress::None;
  ViewData viewData;
};
