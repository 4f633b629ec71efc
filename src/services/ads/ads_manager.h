// Loads the advert units of the mediator, keeps one loaded flag for each, loads again whenever one is closed or
// fails, passes the player's consent on, and reports clicks, starts and revenue (Zoq::Ads). The game shows its
// adverts through AdsHandler, which plays what this loaded.
#pragma once

#include <functional>
#include <string>

#include "services/ads/ads_type.h"

namespace AdvertKit {
struct AdInfo;
struct UnitEvents;
}  // namespace AdvertKit

struct AdsObject {
  std::string id;        // The mediator's unit id.
  std::string amazonId;  // The header bidder's slot for the same kind.
  bool available = false;
};

class AdsManager {
 public:
  using StringAction = std::function<void(const std::string&)>;
  using Action = std::function<void()>;

  void Init();
  void InitAds(const std::string& bannerPosition, bool withBanner, bool withInterstitial, bool withRewardedVideo,
               std::function<void(AdsType, bool)> onAdsLoaded,
               std::function<void(AdsType, const std::string&, const AdvertKit::AdInfo&)> onAdsRevenuePaid);
  void LoadAds(AdsType type);
  void RequestInterstitial(const std::string& adUnitId);
  // Not while an advert is on the screen.
  void RequestRewardedVideo(const std::string& adUnitId);
  void RequestBanner(const std::string& adUnitId);
  void SetBannerVisibility(bool visible);
  void ShowInterstitialAd(const std::string& placement, StringAction onShown, StringAction onDismissed,
                          StringAction onFailedToPlay);
  void ShowRewardedVideo(const std::string& placement, Action onShown, Action onReward, Action onClosed,
                         StringAction onFailedToPlay);
  // The game's own show calls go through the publisher's kit; this notes them so that the kit's events know.
  void OnShowing(AdsType type, const std::string& placement);
  bool IsMaxInitialized() const;
  bool IsConsentAuthorized() const;
  void ShowPrivacySettings(Action onComplete);
  void OnApplicationQuit() {}

  bool showingAds = false;
  bool iosATTAuthorized = false;
  AdsObject banner, interstitial, rewardedVideo;
  bool initialized = false;
  bool amazonEnabled = false;
  std::string targetBannerPosition;
  std::string interstitialPlacement, rewardedVideoPlacement;

 private:
  void OnMaxSdkInitialized();
  void RegisterEvents();
  AdvertKit::UnitEvents CommonEvents(AdsType type);
  void OnLoadFailed(AdsType type);
  void RetryLoadLater(AdsType type);
  void RequestBids(bool withBanner, bool withInterstitial, bool withRewardedVideo);

  std::function<void(AdsType, bool)> onAdsLoaded;
  std::function<void(AdsType, const std::string&, const AdvertKit::AdInfo&)> onAdsRevenuePaid;
  StringAction onInterstitialShown, onInterstitialDismissed, onInterstitialFailedToPlay;
  Action onRewardedVideoShown, onRewardedVideoReceivedReward, onRewardedVideoClosed;
  StringAction onRewardedVideoFailedToPlay;
  // Failed loads wait before they ask again, longer each time, so that an offline game does not spin.
  float interstitialRetrySeconds = 0, rewardedRetrySeconds = 0;
};
