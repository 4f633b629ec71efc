// The game's way to adverts: it starts the mediator with the remote settings, answers whether an advert of a kind
// is ready, and shows interstitials and rewarded videos, saving the game and pausing its audio around each.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.h"
#include "services/ads/ads_type.h"
#include "services/ads/rewarded_ad_type.h"

class DebugHandler;
class GameConfig;
class Main;
class TrackingHandler;

class AdsHandler {
 public:
  using Action = std::function<void()>;

  void Init(Ref<Main> main);
  void InitAds();
  bool IsMaxInitialized() const;
  bool IsShowingAds() const;
  bool IsAdsAvailable(AdsType type) const;
  void SetBannerVisibility(bool visible);
  // The callback always runs: when the advert starts, or at once when none can be shown.
  void ShowInterstitial(const std::string& source, Action callback);
  // Callers check availability first; without a ready advert nothing runs.
  void ShowRewardedVideo(RewardedAdType type, Action shown, Action reward, Action close);
  static std::string GetRewardedAdTypePlacement(RewardedAdType type);
  void ShowPrivacySettings();
  void ToggleSkipVideo() { skipVideo = !skipVideo; }

  bool skipVideo = false;  // Every advert counts as ready and as watched at once.
  bool withInterstitial = false, withRewardedVideo = false;

 private:
  void OnInterstitialDismissed(const std::string& source);
  void OnInterstitialFailedToPlay();
  void OnRewardedVideoClosed(const std::string& placement);
  void OnRewardedVideoReceivedReward();
  void OnRewardedVideoFailedToPlay();
  void PlayInterstitial(const std::string& source);

  // GameSupport, which owns this handler, is reached through G: holding it here would keep both alive for ever.
  std::shared_ptr<DebugHandler> debugHandler;
  std::shared_ptr<GameConfig> gameConfig;
  std::shared_ptr<TrackingHandler> trackingHandler;
  Action onInterstitialCallback;
  Action onRewardedVideoShownCallback, onRewardedVideoGivesRewardCallback, onRewardedVideoCloseCallback;
};
