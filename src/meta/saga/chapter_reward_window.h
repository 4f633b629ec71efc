// The present that opens to show what a level's gift box held.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "engine/motion/animation_clip.h"
#include "ui/hub/ui_popup.h"

class Button;
class Image;
class Text;

class ChapterRewardWindow : public UIPopup, public IAnimationEventReceiver {
 public:
  Task<> SetUp(std::vector<PlayerCurrencyContainer> rewardDatas);

  bool RewardsAnimating = false;  // Timed boosts are still flying to the play button.

 private:
  void OnCreated() override;
  void OnAnimationEvent(const AnimationEvent& event) override;
  void OnSkip();
  void OnClose();
  void PlaySfx();
  void SetChestIcon();
  Task<> AnimateCurrency();

  Ref<Image> chestIconTop, chestIconBot;
  Ref<Button> claimButton, skipAnim;
  Ref<SceneObject> rewardContainer;
  Ref<Animator> animator;
  Ref<Text> ribbonText, congratulationsText, continueButtonText;
  FIELDS(chestIconTop, chestIconBot, claimButton, skipAnim, rewardContainer, animator, ribbonText, congratulationsText,
         continueButtonText)

  std::vector<PlayerCurrencyContainer> rewardsData;
};
