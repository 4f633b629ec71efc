#include "services/ads/ads_handler.h"

#include "platform/sdk/sdks.h"

void AdsHandler::Init(Ref<Main> main) { NOT_BUILT(); }

void AdsHandler::InitAds() { NOT_BUILT(); }

bool AdsHandler::IsMaxInitialized() const { return AdvertSdk::IsInitialized(); }

bool AdsHandler::IsShowingAds() const {
  NOT_BUILT();
  return {};
}

bool AdsHandler::IsAdsAvailable(AdsType type) const {
  NOT_BUILT();
  return {};
}

void AdsHandler::SetBannerVisibility(bool visible) { NOT_BUILT(); }

void AdsHandler::ShowInterstitial(const std::string& source, Action callback) { NOT_BUILT(); }

void AdsHandler::ShowRewardedVideo(RewardedAdType type, Action shown, Action reward, Action close) { NOT_BUILT(); }

std::string AdsHandler::GetRewardedAdTypePlacement(RewardedAdType type) {
  NOT_BUILT();
  return {};
}

void AdsHandler::ShowPrivacySettings() { NOT_BUILT(); }

void AdsHandler::OnInterstitialDismissed(const std::string& source) { NOT_BUILT(); }

void AdsHandler::OnInterstitialFailedToPlay() { NOT_BUILT(); }

void AdsHandler::OnRewardedVideoClosed(const std::string& placement) { NOT_BUILT(); }

void AdsHandler::OnRewardedVideoReceivedReward() { NOT_BUILT(); }

void AdsHandler::OnRewardedVideoFailedToPlay() { NOT_BUILT(); }

void AdsHandler::PlayInterstitial(const std::string& source) { NOT_BUILT(); }
