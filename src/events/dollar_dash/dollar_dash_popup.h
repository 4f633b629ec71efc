// The dollar dash's main window: the tiers with their state, the cash towards the next one, its reward and the time
// left. Opened with a reached tier, it claims every reached tier in turn, each with its bounce and reward windows.
// It is kept for the whole run, so the bar goes on from where the player last saw it.
#pragma once

#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/score_races/race_popup.h"

class Image;
class Slider;
class Text;
class UIView;

class DollarDashPopup : public RacePopup {
 public:
  static constexpr const char* POPUP_ANIM_TRIGGER_SHOW = "Show";
  static constexpr const char* POPUP_ANIM_TRIGGER_INTRO = "Intro";
  static constexpr const char* spriteNameBackgroundImage = "ui_dollardash_image_state_active";
  static constexpr const char* spriteNameEndingImage = "ui_dollardash_image_state_ending";
  static constexpr const char* spriteNameCharacterImage = "ui_dollardash_image_character";
  static constexpr const char* spriteNameTitleImage = "ui_dollardash_image_title";

  // Shows itself with the sound and the animation that suit the reason; the teaser and the end show nothing.
  void ShowAuto(DollarDashReason reason);
  Task<bool> Show() override;
  void UpdateProgress(bool updateNextRewardIcon);
  // The claim sequence: the bar catches up, then each reached tier is claimed in turn.
  Task<> AnimateProgressFlow();
  void ShowEnd();
  void TransitionToEnd();
  void OnCloseButton();
  Task<> OnPlayButton();
  void OnInfoButton();

 protected:
  Task<> OnShow() override;
  void UpdateTime() override;

 private:
  void DressTheme();
  void ShowContent(bool shown);
  void SetNextReward(int tier);
  void RefreshLobbyBadge();

  Ref<Image> backgroundImage, characterImage, characterIntroImage, titleImage;
  Ref<SceneObject> characterRoot, goalBarRoot, milestoneRoot, timerRoot;
  Ref<Slider> progressBarFill;
  Ref<Image> cashIcon;
  OptionalRef<UIView> rootNextReward;
  Ref<Image> nextRewardIcon;
  Ref<Text> nextRewardAmount;
  Ref<SceneObject> playButtonRoot;
  Ref<CustomButton> closeButton, playButton, infoButton;
  Ref<Text> titleText, goalDescText, progressText, timerText, playButtonText, introRibbonText, introTitleText,
      introDescText;
  FIELDS(backgroundImage, characterImage, characterIntroImage, titleImage, characterRoot, goalBarRoot, milestoneRoot,
         timerRoot, progressBarFill, cashIcon, rootNextReward, nextRewardIcon, nextRewardAmount, playButtonRoot,
         closeButton, playButton, infoButton, titleText, goalDescText, progressText, timerText, playButtonText,
         introRibbonText, introTitleText, introDescText)

  bool doFirstSetup = true;
  int32_t lastPoint = 0;
  float lastProgress = 0;
  int32_t targetPoint = 0;
  int64_t eventId = -1;
  std::string showTrigger = POPUP_ANIM_TRIGGER_SHOW;
};
