// The prize of a win streak milestone short of the grand prize: its chest opens on its rewards.
#pragma once

#include "events/win_streak/win_streak_prize_popup.h"

class Image;

class LOWinStreakRegularPrizePopup : public WinStreakPrizePopup {
 public:
  Task<bool> Show() override;

 protected:
  void SetTexts(const std::string& title) override;

 private:
  Task<> RevealWhenLaidOut();

  Ref<Text> ribbonText, ribbonText2, congratulationsText, congratulationsText2, yourRewardText, yourRewardText2;
  Ref<Image> imageChestTop, imageChestBot;
  FIELDS(ribbonText, ribbonText2, congratulationsText, congratulationsText2, yourRewardText, yourRewardText2,
         imageChestTop, imageChestBot)
};
