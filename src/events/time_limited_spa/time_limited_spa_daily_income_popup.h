// What the event spa earned today: its claim, doubled by an advert, with the event's premium manager offered beside it
// for the bigger income that the manager brings; or, once claimed, the time until the next.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;
class TextTooltipView;

class TimeLimitedSpaDailyIncomePopup : public UIPopup {
 public:
  Ref<SceneObject> rootManager, rootBtnHireManager, rootManagerActive, rootManagerEffectApplied,
      rootManagerEffectAmount, rootIncome, rootCooldown, rootBtnClaim;
  Ref<Text> txtTitle, txtIncomeAmount, txtIncomeAmountManagerEffectApplied, txtManagerName, txtManagerDesc,
      txtManagerActive;
  std::vector<Ref<Text>> txtManagerEffectAmount;
  Ref<Text> txtCooldown, txtCooldownDesc;
  OptionalRef<Image> imgBg, imgIncomeBg, imgRewards, imgManagerBg, imgManagerHired, imgCoin;
  Ref<CustomButton> btnClaim, btnRV, btnHireManager, btnClose, btnRewardTooltip;
  Ref<TextTooltipView> rewardTooltip;
  FIELDS(rootManager, rootBtnHireManager, rootManagerActive, rootManagerEffectApplied, rootManagerEffectAmount,
         rootIncome, rootCooldown, rootBtnClaim, txtTitle, txtIncomeAmount, txtIncomeAmountManagerEffectApplied,
         txtManagerName, txtManagerDesc, txtManagerActive, txtManagerEffectAmount, txtCooldown, txtCooldownDesc, imgBg,
         imgIncomeBg, imgRewards, imgManagerBg, imgManagerHired, imgCoin, btnClaim, btnRV, btnHireManager, btnClose,
         btnRewardTooltip, rewardTooltip)

  void Setup(std::function<void()> onClaim);
  void RefreshState();
  void RefreshIncome();
  void RefreshTimerText();
  void SetupManagerOffer();
  void SetupRewardTooltip();
  void RefreshManagerHireState();
  void ClosePopup(bool showParticle);
  void OnBtnClaimClicked();
  void OnBtnRVClicked();
  void OnBtnHireManagerClicked();
  void OnBtnRewardTooltipClicked();
  void OnBtnCloseClicked();
  void AfterAdWatched();
  // After any store purchase while open: a bought manager raises the income on show.
  void OnManagerPurchased();
  void ShowRewardTooltip();

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  void Claim(bool isWatchedRV);
  Task<> ShowManagerIncomeAfterPurchaseWindows();
  Routine HideRewardTooltipOnTouch();

  std::function<void()> OnClaim;
  int managerOfferTargetIndex = 0;
  bool doubleRewardRVWatched = false;
  bool isStateClaimable = false;
  Routine touchAnywhereRoutine;
};
