// The parts of the result window that the saga and the event spa each have their own of: coins, bonuses and buttons.
#pragma once

#include "engine/scene/component.h"

struct ResultLayout : Component {
  Ref<SceneObject> rewardRoot, afterRewardsRoot;
  Ref<class CustomButton> positiveButton, negativeButton;

  Ref<SceneObject> totalCoinRoot;
  Ref<class Text> totalText;
  Ref<class Image> totalCoinImage;
  Ref<class Button> tooltipButton;
  Ref<class BaseTooltipView> tooltipView;
  std::vector<Ref<class VictoryTooltipReward>> tooltipLines;

  // A defeat has none of these.
  OptionalRef<class AdButton> doubleRewardButton;
  OptionalRef<SceneObject> coinCounterTarget;
  OptionalRef<class Animator> bonusAnimator, doubleIncomeAnimator;
  OptionalRef<Text> comboBonusText, vipBonusHeader, vipBonusText, doubleIncomeText;
  // The double cash booster that flies from beside the total into it.
  OptionalRef<SceneObject> doubleCashBoosterRoot;
  OptionalRef<Image> bonusCoinImage;

  FIELDS(rewardRoot, afterRewardsRoot, positiveButton, negativeButton, totalCoinRoot, totalText, totalCoinImage,
         tooltipButton, tooltipView, tooltipLines, doubleRewardButton, coinCounterTarget, bonusAnimator,
         doubleIncomeAnimator, comboBonusText, vipBonusHeader, vipBonusText, doubleIncomeText, doubleCashBoosterRoot,
         bonusCoinImage)
};
