#include "services/ads/ads_manager.h"

void AdsManager::Init() { NOT_BUILT(); }

void AdsManager::InitAds(const std::string& bannerPosition, bool withBanner, bool withInterstitial,
                         bool withRewardedVideo, std::function<void(AdsType, bool)> onAdsLoaded,
                         std::function<void(AdsType, const std::string&, const AdvertKit::AdInfo&)> onAdsRevenuePaid) {
  NOT_BUILT();
}

void AdsManager::LoadAds(AdsType type) { NOT_BUILT(); }

void AdsManager::RequestInterstitial(const std::string& adUnitId) { NOT_BUILT(); }

void AdsManager::RequestRewardedVideo(const std::string& adUnitId) { NOT_BUILT(); }

void AdsManager::RequestBanner(const std::string& adUnitId) { NOT_BUILT(); }

void AdsManager::SetBannerVisibility(bool visible) { NOT_BUILT(); }

void AdsManager::ShowInterstitialAd(const std::string& placement, StringAction onShown, StringAction onDismissed,
                                    StringAction onFailedToPlay) {
  NOT_BUILT();
}

void AdsManager::ShowRewardedVideo(const std::string& placement, Action onShown, Action onReward, Action onClosed,
                                   StringAction onFailedToPlay) {
  NOT_BUILT();
}

void AdsManager::OnShowing(AdsType type, const std::string& placement) { NOT_BUILT(); }

bool AdsManager::IsMaxInitialized() const {
  NOT_BUILT();
  return {};
}

bool AdsManager::IsConsentAuthorized() const {
  NOT_BUILT();
  return {};
}

void AdsManager::ShowPrivacySettings(Action onComplete) { NOT_BUILT(); }

void AdsManager::OnMaxSdkInitialized() { NOT_BUILT(); }

void AdsManager::RegisterEvents() { NOT_BUILT(); }

void AdsManager::OnLoadFailed(AdsType type) { NOT_BUILT(); }

void AdsManager::RetryLoadLater(AdsType type) { NOT_BUILT(); }

void AdsManager::RequestBids(bool withBanner, bool withInterstitial, bool withRewardedVideo) { NOT_BUILT(); }
