// Offers rewarded videos and pays their rewards.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/core/task.h"
#include "services/ads/rewarded_ad_type.h"

class RewardedAdHandler {
 public:
  void OnAppResume() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  Task<> ShowRewardedVideoWithLoading(RewardedAdType type, PlayerCurrency additionalReward,
                                      std::function<void()> callback) {
    NOT_BUILT();
    return {};
  }
};
