// Offers rewarded videos and pays their rewards.
#pragma once

#include "commerce/currency/player_currency.h"
#include "data/save/offer_records.h"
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
  AdTypeData GetAdTypeData(RewardedAdType type) {
    NOT_BUILT();
    return {};
  }
  bool LimitReached(const AdTypeData& data) const {
    NOT_BUILT();
    return {};
  }
  bool DailyLimitReached(const AdTypeData& data) const {
    NOT_BUILT();
    return {};
  }
  bool IsRVFeatureUnlocked(RewardedAdType type) const {
    NOT_BUILT();
    return {};
  }
  bool IsAdTypeAvailable(RewardedAdType type) {
    NOT_BUILT();
    return {};
  }
  DateTime GetCooldownTime(RewardedAdType type) {
    NOT_BUILT();
    return {};
  }
  void CheckAdCooldown() { NOT_BUILT(); }
};
