// The two prize windows of a race milestone of several rewards, granted before they open: the generic one of any
// milestone but the last, and the grand prize, which reveals its rewards at a claim button. Closing hands the timed
// boosters over to the lobby's play button and closes the race's main window too.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class Image;
class Text;

class LOSpaRushPrizePopup : public UIPopup {
 public:
  Task<> SetUp(std::vector<PlayerCurrencyContainer> rewardDatas);
  Task<bool> Show() override;
  void OnSkip();
  void OnClose();
  Task<> AnimateCurrency();
  void PlaySfx();

  bool RewardsAnimating = false;

 protected:
  void OnCreated() override;
  // Each display grows in from half size as it fades in over fadeSeconds.
  Task<> RevealRewards(float delaySeconds, float fadeSeconds);

  Ref<SceneObject> rewardContainer;
  Ref<CustomButton> skipAnim, tapToContinueButton;
  Ref<Text> openStateRibbonText, openStateCongratulationsText, rewardStateRibbonText, rewardStateCongratulationsText,
      rewardStateYourRewardText, skipButtonText, continueButtonText;
  FIELDS(rewardContainer, skipAnim, tapToContinueButton, openStateRibbonText, openStateCongratulationsText,
         rewardStateRibbonText, rewardStateCongratulationsText, rewardStateYourRewardText, skipButtonText,
         continueButtonText)

  std::vector<PlayerCurrencyContainer> rewardsData;
  std::vector<Ref<CurrencyDisplayView>> rewardViews;
};

// Any milestone of several rewards but the last: a chest that opens by itself.
class LOSpaRushGenericRewardPopup : public LOSpaRushPrizePopup {
 public:
  Task<> SetUp(std::vector<PlayerCurrencyContainer> rewardDatas);

 private:
  OptionalRef<Image> imageChest;
  FIELDS(imageChest)
};

// The last milestone of several rewards: the player opens it.
class LOSpaRushRewardPopup : public LOSpaRushPrizePopup {
 public:
  Task<> SetUp(std::vector<PlayerCurrencyContainer> rewardDatas);
  Task<> OnClaim();

 protected:
  void OnCreated() override;

 private:
  Ref<CustomButton> claimButton;
  FIELDS(claimButton)

  bool claimed = false;
};
