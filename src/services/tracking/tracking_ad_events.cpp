#include "services/tracking/tracking_handler.h"

AdditionalData TrackingHandler::GetInterstitialAdditionalData(const std::string& source) const {
  NOT_BUILT();
  return {};
}

AdditionalData TrackingHandler::GetRewardedVideoAdditionalData(const std::string& source) const {
  NOT_BUILT();
  return {};
}

AdditionalData TrackingHandler::GetAdsAdditionalData() const {
  NOT_BUILT();
  return {};
}

void TrackingHandler::FillAdsAdditionalData(AdditionalData& payload) const { NOT_BUILT(); }

void TrackingHandler::TrackInterstitialClick(const std::string& interstitialPlacement, const std::string& networkName) { NOT_BUILT(); }

void TrackingHandler::TrackRewardVideoStart(const std::string& source, const std::string& networkName) { NOT_BUILT(); }

void TrackingHandler::TrackRewardVideoClick(const std::string& source, const std::string& networkName) { NOT_BUILT(); }

void TrackingHandler::TrackInterstitialShow(const std::string& source, const std::string& networkName) { NOT_BUILT(); }

void TrackingHandler::TrackRewardVideoShow(const std::string& source, const std::string& networkName) { NOT_BUILT(); }

void TrackingHandler::TrackRewardVideoCollect(RewardedAdType rewardedAdType, const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }
