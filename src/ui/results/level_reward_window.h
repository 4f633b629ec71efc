// Lists a set of rewards, with a control that skips their reveal and a button that claims them.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CustomButton;
class SimpleCurrencyItem;

class LevelRewardWindow : public UIPopup {
 public:
  // Shows as many rewards as it has items for; the other items are hidden.
  void SetUp(const std::vector<PlayerCurrency>& rewardDatas);

 private:
  void OnCreated() override;

  Ref<CustomButton> skipButton, claimButton;
  OptionalRef<Animator> animator;
  std::vector<Ref<SimpleCurrencyItem>> rewards;
  FIELDS(skipButton, claimButton, animator, rewards)
};
