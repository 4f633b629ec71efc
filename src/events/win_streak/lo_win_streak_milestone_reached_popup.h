// The choice at a win streak milestone: take this milestone's prize, which ends the event, or play on for the grand
// prize with the points kept. It has no close button; cancelling the confirmation comes back here.
#pragma once

#include "events/win_streak/reward_tooltip_popup.h"

class CustomButton;
class Image;
class RewardTooltipView;
class Text;

class LOWinStreakMilestoneReachedPopup : public RewardTooltipPopup {
 public:
  void Setup();
  Task<bool> Show() override;

  void OnButtonLeftPrizePressed();
  void OnButtonRightPrizePressed();

 protected:
  std::vector<Ref<BaseTooltipView>> Tooltips() const override;

 private:
  void OnCreated() override;

  Ref<Text> textTitle, textDesc, textOr, textLeftPrize, textLeftPrizeButton, textRightPrize, textRightPrizeButton;
  Ref<SceneObject> rootLeftPrize, rootRightPrize;
  Ref<CustomButton> buttonLeftPrize, buttonRightPrize, buttonLeftPrizeInfo, buttonRightPrizeInfo;
  Ref<RewardTooltipView> leftTooltip, rightTooltip;
  Ref<Image> imageCurrentReward;
  FIELDS(textTitle, textDesc, textOr, textLeftPrize, textLeftPrizeButton, textRightPrize, textRightPrizeButton,
         rootLeftPrize, rootRightPrize, buttonLeftPrize, buttonRightPrize, buttonLeftPrizeInfo, buttonRightPrizeInfo,
         leftTooltip, rightTooltip, imageCurrentReward)

  bool isGrandPrize = false;
};
