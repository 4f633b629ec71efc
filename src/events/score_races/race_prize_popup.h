// The prize windows of a race's milestone or tier of several rewards, granted before they open: a chest that opens by
// itself, or one that the player opens with the claim button. Each race gives its own texts and closes its own main
// window with it; closing hands the timed boosters over to the lobby's play button.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class Image;
class Text;
enum class LiveOpsType : int32_t;

class RacePrizePopup : public UIPopup {
 public:
  // The copy keys of one race's prize windows.
  struct RaceTexts {
    LiveOpsType race;
    const char* completeDesc;
    const char* rewardTitle;
    const char* yourReward;
    const char* skip;
    const char* claim;
  };

  Task<bool> Show() override;
  void OnSkip();
  void OnClose();
  // Only a window with a claim button waits for it; a second press does nothing.
  Task<> OnClaim();
  Task<> AnimateCurrency();
  void PlaySfx();

  bool RewardsAnimating = false;

 protected:
  explicit RacePrizePopup(const RaceTexts& raceTexts) : texts(raceTexts) {}
  void OnCreated() override;
  // The rewards wait, unseen, to be revealed; the ribbons carry the race's title in its theme.
  Task<> SetUpRewards(std::vector<PlayerCurrencyContainer> rewardDatas);
  virtual void HideRaceWindow() {}

  OptionalRef<Image> imageChest;
  std::vector<Ref<CurrencyDisplayView>> rewardViews;

 private:
  // Each display grows in from half size as it fades in over fadeSeconds.
  Task<> RevealRewards(float delaySeconds, float fadeSeconds);

  Ref<SceneObject> rewardContainer;
  Ref<CustomButton> skipAnim, tapToContinueButton;
  OptionalRef<CustomButton> claimButton;
  Ref<Text> openStateRibbonText, openStateCongratulationsText, rewardStateRibbonText, rewardStateCongratulationsText,
      rewardStateYourRewardText, skipButtonText, continueButtonText;
  FIELDS(rewardContainer, skipAnim, tapToContinueButton, claimButton, imageChest, openStateRibbonText,
         openStateCongratulationsText, rewardStateRibbonText, rewardStateCongratulationsText, rewardStateYourRewardText,
         skipButtonText, continueButtonText)

  const RaceTexts& texts;
  std::vector<PlayerCurrencyContainer> rewardsData;
  bool claimed = false;
};
