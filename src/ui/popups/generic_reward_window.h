// Shows rewards that another flow has granted, and flies them to their counters when the player claims them.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/player_currency_container.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class GenericRewardWindow : public UIPopup {
 public:
  Task<> SetUp(std::vector<PlayerCurrencyContainer> rewardDatas, bool isAdReward);
  Task<bool> Show() override;

  // Large glowing icons with their amounts under them, as every prize window shows its rewards.
  static CurrencyDisplayStyle RewardStyle();

 private:
  void OnCreated() override;
  void OnClose();

  Ref<CustomButton> claimButton;
  Ref<SceneObject> rewardContainer;
  Ref<Text> claimButtonLabel;
  Ref<Text> adRewardDesc;  // Its parent is the ribbon.
  FIELDS(claimButton, rewardContainer, claimButtonLabel, adRewardDesc)

  std::vector<PlayerCurrencyContainer> rewardsData;
};
