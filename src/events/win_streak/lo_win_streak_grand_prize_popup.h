// The win streak's grand prize: a chest to claim, then its rewards one after another.
#pragma once

#include "events/win_streak/win_streak_prize_popup.h"

// The window passes through the states confirm, open and reward. The texts for all of them are
// filled in together, so a change of state needs no further text.
class LOWinStreakGrandPrizePopup : public WinStreakPrizePopup {
 public:
  void OnClaimPressed();

 protected:
  void OnCreated() override;
  void SetTexts(const std::string& title) override;

 private:
  // It runs detached from the press, so after waiting for the container it checks that the window
  // still exists.
  Task<> ClaimSequence();

  Ref<CustomButton> claimButton;
  Ref<Text> confirmStateTitleText, confirmStateDescText, openStateRibbonText, openStateCongratulationsText;
  Ref<Text> rewardStateRibbonText, rewardStateCongratulationsText, rewardStateYourRewardText, claimButtonText;
  FIELDS(claimButton, confirmStateTitleText, confirmStateDescText, openStateRibbonText, openStateCongratulationsText,
         rewardStateRibbonText, rewardStateCongratulationsText, rewardStateYourRewardText, claimButtonText)

  bool claimed = false;
};
