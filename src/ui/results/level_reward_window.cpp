/*
 * Wires the window's two buttons at creation and fills a fixed row of reward items from the list
 * given to SetUp.
 */
#include "ui/results/level_reward_window.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(LevelRewardWindow, UIPopup);

void LevelRewardWindow::OnCreated() {
  skipButton->onClick.Add(this, [this] { TrySetTrigger(animator, "Skip"); });
  claimButton->onClick.Add(this, [this] { Detach(Hide()); });
}

void LevelRewardWindow::SetUp(const std::vector<PlayerCurrency>& rewardDatas) {
  for (size_t i = 0; i < rewards.size(); ++i) {
    const bool shown = i < rewardDatas.size();
    // With five items and three rewards, items 0 to 2 are shown and 3 and 4 hidden.
    rewards[i]->SetActive(shown);
    if (shown) rewards[i]->SetUp(rewardDatas[i], false);
  }
}
