// The win-streak buff's main popup: one tray a milestone with the buffs it holds, the points on a bar, the max flag
// of the grand prize and the time left. As the intro it is also the event's start popup. It keeps what it last showed,
// so that each opening lifts only the lids of milestones reached since.
#pragma once

#include "events/win_streak/reward_tooltip_popup.h"

class Animator;
class CustomButton;
class Image;
class Text;
class TextTooltipView;

class LOWinStreakBuffPopup : public RewardTooltipPopup {
 public:
  void Setup(bool showIntro, bool showPlayButton);
  Task<bool> Show() override;
  Task<bool> Hide() override;

  void OnButtonInfoPressed();
  void OnButtonPlayPressed();
  void OnButtonClosePressed();

 protected:
  Task<> OnShow() override;
  std::vector<Ref<BaseTooltipView>> Tooltips() const override;

 private:
  void OnUpdate() override;
  void DressInTheme();
  void SetUpMilestones();
  void SetUpProgress();
  void SetFill(float fill);
  void UpdateTimer();
  Task<> PlayAndClose();
  // The last milestone reached, -1 when none.
  int LastReached() const;

  Ref<SceneObject> rootTimer;
  OptionalRef<Image> imgBg, imgHanger, imgDecorStack, imgTrayIntro, imgDecorStackIntro;
  std::vector<Ref<Image>> imgTrayCovers, imgTrays, imgTraysGlow, imgDecors;
  Ref<Text> textTitle, textTimer, textDesc, textEventLevel, textButtonPlay, textIntroRibbon, textIntroTitle;
  Ref<Text> textIntroDesc, textProgressPin, textFlagMax;
  std::vector<Ref<Text>> textBuffDurations, textMilestoneTargetPoints;
  Ref<CustomButton> buttonInfo, buttonPlay, buttonClose;
  Ref<Animator> sliderMilestoneProgress;
  std::vector<Ref<CustomButton>> rewardButtons;
  std::vector<Ref<TextTooltipView>> rewardTooltips;
  std::vector<Ref<Animator>> rewardAnims, milestoneAnims;
  Ref<Animator> flagMaxAnim;
  // The drawing of the bar and the pin that follow "Fill", and the intro's look beside the event's.
  Ref<Image> imageProgressFill;
  Ref<SceneObject> progressPin;
  Ref<SceneObject> rootIntro, rootNormal;
  FIELDS(rootTimer, imgBg, imgHanger, imgDecorStack, imgTrayIntro, imgDecorStackIntro, imgTrayCovers, imgTrays,
         imgTraysGlow, imgDecors, textTitle, textTimer, textDesc, textEventLevel, textButtonPlay, textIntroRibbon,
         textIntroTitle, textIntroDesc, textProgressPin, textFlagMax, textBuffDurations, textMilestoneTargetPoints,
         buttonInfo, buttonPlay, buttonClose, sliderMilestoneProgress, rewardButtons, rewardTooltips, rewardAnims,
         milestoneAnims, flagMaxAnim, imageProgressFill, progressPin, rootIntro, rootNormal)

  int64_t eventId = 0;
  bool doFirstSetup = true;
  int lastPoint = 0;
  float lastProgress = 0;
  int lastMilestoneIndex = 0;
  bool milestoneReached = false;
  float dtBuffer = 0;
  bool useStaticWinStreakBuff = false;
};
