// Opens the window that shows rewards which have already been granted.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "engine/core/task.h"

class GenericRewardHandler {
 public:
  void OpenWindowSignal(std::vector<PlayerCurrencyContainer> rewards, bool isAdReward) {
    Detach(OpenGenericRewardWindow(std::move(rewards), isAdReward));
  }
  Task<> OpenGenericRewardWindow(std::vector<PlayerCurrencyContainer> reward, bool isAdReward);
};
