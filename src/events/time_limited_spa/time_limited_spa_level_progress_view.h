// The strip of the block of five levels that holds a level of the event spa: its levels, the bar between them and the
// block's chest with its rewards. It shows a won level reaching the next, and a level about to be lost.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

class Animator;
class CustomButton;
class Image;
class RewardTooltipView;
class TimeLimitedSpaLevelProgressItem;

class TimeLimitedSpaLevelProgressView : public Component {
 public:
  static constexpr float kTooltipSeconds = 3;
  static constexpr float kTooltipLingerSeconds = 0.25f;

  std::vector<Ref<TimeLimitedSpaLevelProgressItem>> progressItems;
  OptionalRef<Image> imgIconBg, imgIcon, imgIconDecor;
  OptionalRef<Image> imgReward, imgBar;
  OptionalRef<CustomButton> btnTooltip;
  OptionalRef<RewardTooltipView> tooltipView;
  OptionalRef<SceneObject> arrow;
  OptionalRef<Animator> animRootReward;
  FIELDS(progressItems, imgIconBg, imgIcon, imgIconDecor, imgReward, imgBar, btnTooltip, tooltipView, arrow,
         animRootReward)

  // The level counts from 1; a passed one has moved the saved level on already.
  void Setup(int currLevel, bool isLevelPassed);
  int GetStartLevel() const { return startLevel + 1; }
  Task<> ShowWinAnimation(CancellationToken token);
  Task<> ShowLoseAnimation(CancellationToken token);
  Task<> ShowAboutToLoseProgressAnimation();
  Task<> AnimateProgressBarFill(CancellationToken token, float currentProgress, float targetProgress, float duration,
                                bool turnToInActiveOnFill);
  void ShowTooltip();

  int startLevel = 0;
  int currIndex = 0;
  int milestoneLevelNum = 5;
  bool milestoneReached = false;

 protected:
  void OnDestroyed() override;

 private:
  Task<> UntilShown(CancellationToken token);
  float Step() const { return milestoneLevelNum > 1 ? 1.0f / static_cast<float>(milestoneLevelNum - 1) : 1; }
  Routine TouchAnywhereToHideTooltip();
  Routine touchAnywhereRoutine;
  CancellationSource cancellationToken;
};
