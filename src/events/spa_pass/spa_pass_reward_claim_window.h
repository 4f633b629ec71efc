// Shows a set of spa pass rewards as the player's, and on closing completes their item parts and opens a waiting chest.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class SpaPassRewardClaimWindow : public UIPopup {
 public:
  Task<> SetUp(std::vector<PlayerCurrencyContainer> rewards);

  Ref<CustomButton> claimButton;
  Ref<SceneObject> rewardContainer;
  Ref<Text> titleText;
  Ref<Text> congratulationsText;
  Ref<Text> yourRewardText;
  Ref<Text> tapText;
  FIELDS(claimButton, rewardContainer, titleText, congratulationsText, yourRewardText, tapText)

 protected:
  void OnCreated() override;

 private:
  Task<> OnClose();

  std::vector<PlayerCurrencyContainer> rewardsContainers;
};
