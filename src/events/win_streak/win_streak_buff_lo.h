// The win-streak buff's panel before and after a level: the streak towards its next buff, the item tray that opens at
// the first buff, the buff's reward icon and time left; after a level it plays the point earned, a buff reached or the
// streak lost.
#pragma once

#include "events/score_races/live_op_panel.h"

class WinStreakBuffLO : public LiveOpPanel {
 public:
  static constexpr const char* spriteNameBgImage = "ui_winstreakbuff_image_containerbg";
  static constexpr const char* spriteNameItemTrayCover = "ui_winstreakbuff_image_itemtray_cover_1";

  void SetUpPreLevel();
  // For a lost level this also ends the buff streak.
  void SetUpFinishScreen(bool levelPassed);
  using LiveOpPanel::ResetProgress;
  // Empties the bar with the tray closing over it, then reads "0 / " the first milestone.
  Task<> ResetProgress();
  // The point this level earned: the bar catches up, and a milestone reached opens the tray (fromClosed) or
  // celebrates, then the bar starts towards the next milestone, or the max marker shows after the last.
  Task<> SetProgress(int currProgress, int progressTarget, bool fromClosed);
  void SetRewardIcon(int index);
  void RefreshRewardIcon();

 protected:
  void OnUpdate() override;

 private:
  // The themed picture, else the plain one; the image hides when neither exists.
  static bool SetThemedOrPlainSprite(const OptionalRef<Image>& image, const std::string& name,
                                     const std::string& theme);
  void ShowRewardIcon(int index);
  // The art and the timer of a running buff; the tray's cover shows while no buff has been reached (trayClosed).
  void DressLiveOp(bool trayClosed);

  OptionalRef<Image> itemTrayImage;
  OptionalRef<Text> timerText;
  OptionalRef<SceneObject> imageTray;
  std::vector<Ref<Image>> rewardIcons;
  OptionalRef<SceneObject> rootBar, rootMax, rootTimer;
  FIELDS(itemTrayImage, timerText, imageTray, rewardIcons, rootBar, rootMax, rootTimer)

  float dtBuffer = 0;
  bool isLiveOpsActive = false;
  int32_t lastMilestoneIndex = 0;
  int32_t currentMilestoneIndex = 0;
  bool useStaticWinStreakBuff = false;
};
