// The win streak's main popup: the prize of each milestone on its tray, the streak on a bar with a pin that carries
// the points, and the heroine walking from milestone to milestone. Opened after a won level it counts the new points
// up and, at a reached milestone, leads on to the grand prize or to the choice between this prize and playing on.
// It keeps what it last showed, so that each opening animates only what changed since the last one.
#pragma once

#include "events/win_streak/reward_tooltip_popup.h"

class Animator;
class CustomButton;
class Image;
class RewardTooltipView;
class Text;

class LOWinStreakPopup : public RewardTooltipPopup {
 public:
  void Setup(bool showIntro);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  // Lays the tray out for the milestone aimed at; animated after the player chose to play on.
  void RefreshRewardState(bool animate);
  // The claimed milestone's reward opens before the prize popup takes over.
  void OpenReward(int milestoneIdx);

  void OnButtonInfoPressed();
  void OnButtonClosePressed();
  void OnButtonPlayPressed();

  float LastProgress() const { return lastProgress; }

 protected:
  std::vector<Ref<BaseTooltipView>> Tooltips() const override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  Task<> LayOutRewards(bool animate);
  Task<> PlayAndClose();
  Task<> AnimateNewPoints();
  Task<> PlayReachedMilestone();
  void SetFill(float fill);
  void UpdateTimer();

  Ref<Image> bgImage;
  std::vector<Ref<Image>> imageTrays;
  Ref<Image> imageCharacter;
  std::vector<Ref<Image>> imageLocks;
  Ref<Image> imageCharacterIntro;
  Ref<Text> textTitle, textTimer, textDesc, textEventLevel, textButtonPlay;
  Ref<Text> textIntroRibbon, textIntroTitle, textIntroDesc;
  Ref<CustomButton> buttonInfo, buttonPlay, buttonClose;
  Ref<Animator> sliderMilestoneProgress;
  std::vector<Ref<Text>> textMilestoneTargetPoints;
  std::vector<Ref<CustomButton>> rewardButtons;
  std::vector<Ref<RewardTooltipView>> rewardTooltips;
  std::vector<Ref<Animator>> rewardAnims;
  std::vector<Ref<Animator>> rewardLockAnims;
  std::vector<Ref<SceneObject>> rewardParticles, rewardActiveEffects;
  std::vector<Ref<Animator>> milestoneAnims;
  std::vector<Ref<SceneObject>> characterStepPos;
  Ref<SceneObject> characterAnim;
  Ref<Animator> progressPinAnim;
  Ref<Text> textProgressPin;
  // The drawing of the bar and of the pin's place along it, which follow "Fill".
  Ref<Image> imageProgressFill;
  Ref<SceneObject> progressPin;
  // The intro's own look and the event's, of which one shows.
  Ref<SceneObject> rootIntro, rootNormal;
  FIELDS(bgImage, imageTrays, imageCharacter, imageLocks, imageCharacterIntro, textTitle, textTimer, textDesc,
         textEventLevel, textButtonPlay, textIntroRibbon, textIntroTitle, textIntroDesc, buttonInfo, buttonPlay,
         buttonClose, sliderMilestoneProgress, textMilestoneTargetPoints, rewardButtons, rewardTooltips, rewardAnims,
         rewardLockAnims, rewardParticles, rewardActiveEffects, milestoneAnims, characterStepPos, characterAnim,
         progressPinAnim, textProgressPin, imageProgressFill, progressPin, rootIntro, rootNormal)

  float dtBuffer = 0;
  int lastPoint = 0;
  float lastProgress = 0;
  int64_t eventId = 0;
  bool doFirstSetup = true;
  bool showIntro = false;
};
