// The spa rush's main window: the ladder of milestones, the customers served towards the current one with its reward,
// and the time left. Each opening counts up the points earned since the last, and when the current milestone is
// reached its opening claims it. It is kept for the whole run, so it animates only what changed.
#pragma once

#include "events/score_races/race_popup.h"

class Image;
class Slider;
class Text;

class SpaRushPopup : public RacePopup {
 public:
  void Setup(bool showIntro);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  void RefreshRewardState(bool isMilestoneReached);
  void OnButtonInfoPressed();
  Task<> OnButtonPlayPressed();
  void OnButtonClosePressed();

 protected:
  Task<> OnShow() override;
  void UpdateTime() override;

 private:
  void SetCurrentReward(int milestoneIndex);
  void SetPointsText(int points);
  int LowerBound(int milestoneIndex) const;

  Ref<Image> bgImage, titleImage, characterImage, characterIntroImage, imgCurrentReward;
  Ref<Text> textTitle, textTimer, textDesc, textButtonPlay, textIntroRibbon, textIntroTitle, textIntroDesc,
      textProgressPin, txtCurrentRewardAmount;
  Ref<CustomButton> buttonInfo, buttonPlay, buttonClose;
  Ref<SceneObject> rootCurrentReward;
  Ref<Slider> sliderMilestoneProgress;
  FIELDS(bgImage, titleImage, characterImage, characterIntroImage, imgCurrentReward, textTitle, textTimer, textDesc,
         textButtonPlay, textIntroRibbon, textIntroTitle, textIntroDesc, textProgressPin, txtCurrentRewardAmount,
         buttonInfo, buttonPlay, buttonClose, rootCurrentReward, sliderMilestoneProgress)

  int lastPoint = 0;
  int targetPoint = 0;
  float lastProgress = 0;
  int64_t eventId = -1;
  bool doFirstSetup = true;
  std::string showTrigger = "Show";
};
