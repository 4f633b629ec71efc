#include "services/ads/rewarded_ad_handler.h"

AdTypeData RewardedAdHandler::GetAdTypeData(RewardedAdType type) {
  NOT_BUILT();
  return {};
}

bool RewardedAdHandler::LimitReached(const AdTypeData& data) const {
  NOT_BUILT();
  return {};
}

bool RewardedAdHandler::DailyLimitReached(const AdTypeData& data) const {
  NOT_BUILT();
  return {};
}

bool RewardedAdHandler::IsRVFeatureUnlocked(RewardedAdType type) const {
  NOT_BUILT();
  return {};
}

bool RewardedAdHandler::IsAdTypeAvailable(RewardedAdType type) const {
  NOT_BUILT();
  return {};
}

DateTime RewardedAdHandler::GetCooldownTime(RewardedAdType type) {
  NOT_BUILT();
  return {};
}

void RewardedAdHandler::CheckAdCooldown() { NOT_BUILT(); }

Task<> RewardedAdHandler::ShowRewardedVideoWithLoading(RewardedAdType type, PlayerCurrency additionalReward,
                                                       std::function<void()> callback) {
  NOT_BUILT();
  return {};
}

void RewardedAdHandler::OnPlayerDataLoaded() { NOT_BUILT(); }

bool RewardedAdHandler::HasInternetConnection() const {
  NOT_BUILT();
  return {};
}

void RewardedAdHandler::ResetFreeGemsRewardPool() { NOT_BUILT(); }

PlayerCurrency RewardedAdHandler::GetFreeGemsRewardAmount(int& pickedIndex) {
  NOT_BUILT();
  return {};
}

void RewardedAdHandler::TakeOutFreeGemsRewardAmountFromPool(int pickedIndex) { NOT_BUILT(); }

std::string RewardedAdHandler::GetFreeGemsRewardRangeText() const {
  NOT_BUILT();
  return {};
}

void RewardedAdHandler::TryGiveReward() { NOT_BUILT(); }

void RewardedAdHandler::GrantRewards() { NOT_BUILT(); }

void RewardedAdHandler::StampLimit(AdTypeData& data) const { NOT_BUILT(); }
