// The two windows around a mini game stage: the offer of a stage, to play, skip for good or close, and the reward once
// the stage is furnished, whose closing sends the rewards flying to the lobby's counters.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "data/config/side_mode_config.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class Image;
class Text;

class MiniGameEntryPopup : public UIPopup {
 public:
  void Setup(const MiniGameStageConfig& stageConfig, int inStageIndex);

  Ref<Text> textTitle;
  Ref<Text> textDesc;
  Ref<Text> textSkip;
  Ref<Text> textPlay;
  Ref<CustomButton> buttonSkip;
  Ref<CustomButton> buttonPlay;
  Ref<CustomButton> buttonClose;
  Ref<Text> textRewardTitle;
  std::vector<Ref<CurrencyDisplayView>> rewardViews;
  FIELDS(textTitle, textDesc, textSkip, textPlay, buttonSkip, buttonPlay, buttonClose, textRewardTitle, rewardViews)

 private:
  void OnButtonSkipPressed();
  void OnButtonClosePressed();
  void OnButtonPlayPressed();

  int stageIndex = 0;
  bool pressedPlay = false;
};

class MiniGameRewardPopup : public UIPopup {
 public:
  void SetUp(std::vector<PlayerCurrencyContainer> rewardDatas);
  Task<bool> Show() override;
  // Available to the window's animation.
  void PlaySfx();

  Ref<SceneObject> rewardContainer;
  Ref<CustomButton> skipAnim;
  Ref<CustomButton> tapToContinueButton;
  Ref<Text> ribbonText;
  Ref<Text> congratulationsText;
  Ref<Text> yourRewardText;
  Ref<Text> continueButtonText;
  Ref<Image> imageChestTop;
  Ref<Image> imageChestBot;
  OptionalRef<class Animator> animator;
  Vec2 imageRectSize{230, 230};
  Vec2 textRectSize{230, 50};
  FIELDS(rewardContainer, skipAnim, tapToContinueButton, ribbonText, congratulationsText, yourRewardText,
         continueButtonText, imageChestTop, imageChestBot, animator, imageRectSize, textRectSize)

 protected:
  void OnCreated() override;

 private:
  Task<> ShowRewards();
  void OnSkip();
  void OnClose();
  Task<> AnimateCurrency();

  std::vector<PlayerCurrencyContainer> rewardsData;
  std::vector<Ref<CurrencyDisplayView>> rewardViews;
};
