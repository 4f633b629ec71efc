/*
 * Drives the advert SDK: sets up the units, loads them, retries failed loads and reports clicks
 * and revenue. Init registers the events and starts the SDK; InitAds then asks for the first
 * loads, through a bid for each kind if the bidder is on. From there the events keep it going, as
 * a hidden advert asks for the next one and a failed load asks again after a wait. Each unit's
 * available flag stops needless loads, and showingAds holds back rewarded loads while an advert
 * plays.
 */
#include "services/ads/ads_manager.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "engine/core/log.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "platform/sdk/advert_kit.h"
#include "platform/settings.h"
#include "services/tracking/tracking_handler.h"
#include "services/tracking/tracking_manager.h"

using AdvertKit::AdInfo;
using AdvertKit::Unit;

namespace {

constexpr const char* kFooter = "Footer";
constexpr const char* kBannerPlacement = "banner-placement";
// The bidder's answer is attached to a unit under the first key if it is a bid and under the
// second if it is an error.
constexpr const char* kBidResponseKey = "amazon_ad_response";
constexpr const char* kBidErrorKey = "amazon_ad_error";
// On this code from the consent form, ShowPrivacySettings opens the policy page instead.
constexpr int kConsentFormUnavailable = 2;
// A failed load asks again after these, doubling: the first retry is quick, an offline game waits a minute at most.
constexpr float kFirstRetrySeconds = 2;
constexpr float kLongestRetrySeconds = 60;

AdvertRevenueInfo RevenueOf(const AdInfo& info) {
  return {info.networkName, info.adUnitId, info.adFormat, info.revenue};
}

// The handler is looked up at each event, so the game support need not exist yet when the events
// are registered.
TrackingHandler& Tracking() { return *G::gameSupport->trackingHandler; }

}  // namespace

void AdsManager::Init() {
  const AppConfigData& config = AppConfig::Instance()->appConfigData;
  // Each unit gets its id for loading, its id for bids, and false, as nothing has loaded yet.
  banner = {config.maxBannerId, config.amazonBannerId, false};
  interstitial = {config.maxInterstitialId, config.amazonInterstitialId, false};
  rewardedVideo = {config.maxRewardedVideoId, config.amazonRewardedVideoId, false};

  // The events are registered before the SDK starts, so that none of its first answers is missed.
  RegisterEvents();
  AdvertKit::SetSdkKey(config.appLovinKey);
  AdvertKit::SetExtraParameter(Settings::Text("app.advertExtraParameterKey"),
                               Settings::Text("app.advertExtraParameterValue"));
  // The tracking service has to be able to give its id by this point.
  AdvertKit::SetUserId(Zoq::Tracking()->GetTrackingId());
  AdvertKit::Initialize([this] { OnMaxSdkInitialized(); });

  // An empty bidder id turns bidding off, and InitAds then loads directly.
  amazonEnabled = !config.amazonAppId.empty();
  if (amazonEnabled) AdvertKit::StartBidder(config.amazonAppId);
  initialized = true;
}

void AdsManager::RegisterEvents() {
  AdvertKit::SetEvents(
      Unit::Banner, {
                        .loaded = [this](const AdInfo&) { banner.available = true; },
                        .loadFailed = [this](const std::string&, const std::string&) { banner.available = false; },
                        .revenuePaid = [](const AdInfo& info) { Zoq::Tracking()->TrackRevenuePaid(RevenueOf(info)); },
                    });
  // The shared handlers come first and the ones particular to this kind are added to them, here
  // and for the rewarded unit below.
  AdvertKit::UnitEvents interstitialEvents = CommonEvents(AdsType::Interstitial);
  interstitialEvents.clicked = [this](const AdInfo& info) {
    Tracking().TrackInterstitialClick(interstitialPlacement, info.networkName);
  };
  interstitialEvents.hidden = [this](const AdInfo&) {
    interstitial.available = false;
    // An interstitial load does not look at showingAds, so it may be asked for before the flag
    // clears. The rewarded unit needs the other order.
    RequestInterstitial(interstitial.id);
    showingAds = false;
  };
  AdvertKit::SetEvents(Unit::Interstitial, std::move(interstitialEvents));

  AdvertKit::UnitEvents rewardedEvents = CommonEvents(AdsType::RewardedVideo);
  rewardedEvents.displayed = [this](const AdInfo& info) {
    Tracking().TrackRewardVideoStart(rewardedVideoPlacement, info.networkName);
  };
  rewardedEvents.clicked = [this](const AdInfo& info) {
    Tracking().TrackRewardVideoClick(rewardedVideoPlacement, info.networkName);
  };
  rewardedEvents.rewardReceived = [this](const AdInfo&) { showingAds = false; };
  // The unit is free again only once its advert has gone, so the next load is asked for after the flag clears;
  // loading while an advert plays is refused.
  rewardedEvents.hidden = [this](const AdInfo&) {
    rewardedVideo.available = false;
    showingAds = false;
    RequestRewardedVideo(rewardedVideo.id);
  };
  AdvertKit::SetEvents(Unit::Rewarded, std::move(rewardedEvents));
}

// What the interstitial and the rewarded units share: the flag follows loads and failed displays, a failed load
// tries again later, and every paid impression is reported.
AdvertKit::UnitEvents AdsManager::CommonEvents(AdsType type) {
  // The handlers keep this reference after the method returns. It points at a member, so the
  // manager must stay alive and in place for as long as the SDK can call them.
  AdsObject& unit = type == AdsType::Interstitial ? interstitial : rewardedVideo;
  return {
      .loaded =
          [this, &unit, type](const AdInfo&) {
            // A success also sets the wait back to zero, so the next failure starts again with the
            // short first retry.
            unit.available = true;
            (type == AdsType::Interstitial ? interstitialRetrySeconds : rewardedRetrySeconds) = 0;
          },
      .loadFailed = [this, type](const std::string&, const std::string&) { OnLoadFailed(type); },
      .displayFailed =
          [this, &unit](const AdInfo&, const std::string&) {
            unit.available = false;
            showingAds = false;
          },
      .revenuePaid = [](const AdInfo& info) { Zoq::Tracking()->TrackRevenuePaid(RevenueOf(info)); },
  };
}

void AdsManager::OnMaxSdkInitialized() {
  // Consent is passed on only now because IsConsentAuthorized answers false until the SDK is
  // initialized.
  AdvertKit::SetHasUserConsent(IsConsentAuthorized());
  Zoq::Tracking()->SetPrivacyData();
}

void AdsManager::InitAds(
    const std::string& bannerPosition, bool withBanner, bool withInterstitial, bool withRewardedVideo,
    std::function<void(AdsType, bool)> inOnAdsLoaded,
    std::function<void(AdsType, const std::string&, const AdvertKit::AdInfo&)> inOnAdsRevenuePaid) {
  onAdsLoaded = std::move(inOnAdsLoaded);
  onAdsRevenuePaid = std::move(inOnAdsRevenuePaid);
  targetBannerPosition = bannerPosition;
  // With the bidder on, each first load waits for its bid. Going on to the loads below would send
  // them out without one.
  if (amazonEnabled) return RequestBids(withBanner, withInterstitial, withRewardedVideo);
  if (withInterstitial) LoadAds(AdsType::Interstitial);
  if (withRewardedVideo) LoadAds(AdsType::RewardedVideo);
}

// Each kind's bid, or its error, travels with that kind's first load; a banner's only waits for a later request.
void AdsManager::RequestBids(bool withBanner, bool withInterstitial, bool withRewardedVideo) {
  constexpr int kTabletBannerWidth = 728, kTabletBannerHeight = 90, kPhoneBannerWidth = 320, kPhoneBannerHeight = 50;
  constexpr int kVideoWidth = 320, kVideoHeight = 480;
  // The answers arrive after this method may have returned, so each callback holds its own copy of
  // this helper.
  const auto attach = [](Unit unit, bool hasBid, const std::string& answer) {
    AdvertKit::SetLocalExtraParameter(unit, hasBid ? kBidResponseKey : kBidErrorKey, answer);
  };
  if (withBanner) {
    const bool tablet = AdvertKit::IsTablet();
    AdvertKit::RequestBid(Unit::Banner, banner.amazonId, tablet ? kTabletBannerWidth : kPhoneBannerWidth,
                          tablet ? kTabletBannerHeight : kPhoneBannerHeight,
                          [attach](bool hasBid, const std::string& answer) { attach(Unit::Banner, hasBid, answer); });
  }
  if (withInterstitial) {
    AdvertKit::RequestBid(Unit::Interstitial, interstitial.amazonId, 0, 0,
                          [this, attach](bool hasBid, const std::string& answer) {
                            attach(Unit::Interstitial, hasBid, answer);
                            // The load follows a bid and an error alike, so a failed bid does not
                            // stop the adverts. The answer is attached first because it has to
                            // travel with this load.
                            LoadAds(AdsType::Interstitial);
                          });
  }
  if (withRewardedVideo) {
    AdvertKit::RequestBid(Unit::Rewarded, rewardedVideo.amazonId, kVideoWidth, kVideoHeight,
                          [this, attach](bool hasBid, const std::string& answer) {
                            attach(Unit::Rewarded, hasBid, answer);
                            // As with the interstitial, the answer is attached before the load.
                            // The request still passes the showingAds check in
                            // RequestRewardedVideo.
                            LoadAds(AdsType::RewardedVideo);
                          });
  }
}

// A unit that already holds an advert is left as it is, which makes repeated calls harmless. A
// banner type does nothing here.
void AdsManager::LoadAds(AdsType type) {
  if (type == AdsType::RewardedVideo && !rewardedVideo.available) RequestRewardedVideo(rewardedVideo.id);
  if (type == AdsType::Interstitial && !interstitial.available) RequestInterstitial(interstitial.id);
}

void AdsManager::RequestInterstitial(const std::string& adUnitId) { AdvertKit::Load(Unit::Interstitial, adUnitId); }

void AdsManager::RequestRewardedVideo(const std::string& adUnitId) {
  // A request made during an advert is dropped, not queued. A caller has to clear showingAds
  // first, as the rewarded unit's hidden event does.
  if (!showingAds) AdvertKit::Load(Unit::Rewarded, adUnitId);
}

void AdsManager::RequestBanner(const std::string& adUnitId) {
  Log::Info("The banner of the advert kit stands at the {}", targetBannerPosition == kFooter ? "bottom" : "top");
  // The placement is set before the load so that the request carries it.
  AdvertKit::SetLocalExtraParameter(Unit::Banner, "placement", kBannerPlacement);
  AdvertKit::Load(Unit::Banner, adUnitId);
}

void AdsManager::SetBannerVisibility(bool visible) {
  // Before a banner has loaded the call has no effect, and the wish is not kept for later.
  if (banner.available) AdvertKit::Publisher::SetBannerVisible(visible);
}

// Asking again at once would spin while the network is off, so each failure waits longer before the next try.
void AdsManager::OnLoadFailed(AdsType type) {
  AdsObject& unit = type == AdsType::Interstitial ? interstitial : rewardedVideo;
  unit.available = false;
  // The wait begins before showingAds is cleared below, but its load comes at least 2 seconds
  // later and so finds the flag already cleared by this failure.
  RetryLoadLater(type);
  // The show methods also come here when nothing is ready, after OnShowing has set the flag. Left
  // set, it would block every rewarded load.
  showingAds = false;
}

void AdsManager::RetryLoadLater(AdsType type) {
  // Each kind has its own wait, so failing interstitials do not slow the retries of rewarded
  // videos.
  float& wait = type == AdsType::Interstitial ? interstitialRetrySeconds : rewardedRetrySeconds;
  // Failures in a row wait 2, 4, 8, 16 and 32 seconds, then 60 instead of 64, and stay at 60.
  wait = wait <= 0 ? kFirstRetrySeconds : std::min(wait * 2, kLongestRetrySeconds);
  // The type and the seconds are parameters and not captures: the lambda object is gone once this
  // statement ends, while a coroutine's parameters are copied into its frame and outlast the
  // delay.
  Detach([](AdsType type, float seconds) -> Task<> {
    co_await RealDelay(seconds);
    // Going through LoadAds skips the request if the unit has become available during the wait.
    Zoq::Ads()->LoadAds(type);
  }(type, wait));
}

void AdsManager::ShowInterstitialAd(const std::string& placement, StringAction onShown, StringAction onDismissed,
                                    StringAction onFailedToPlay) {
  onInterstitialShown = std::move(onShown);
  onInterstitialDismissed = std::move(onDismissed);
  onInterstitialFailedToPlay = std::move(onFailedToPlay);
  // The placement is stored before the advert starts, because the click event reads it.
  OnShowing(AdsType::Interstitial, placement);
  if (AdvertKit::IsReady(Unit::Interstitial)) return AdvertKit::Show(Unit::Interstitial, placement);
  Log::Info("No Interstitial Available to play");
  // Having nothing to show is handled as a failed load: the unit is marked unavailable, a retry is
  // set and the showing flag is cleared.
  OnLoadFailed(AdsType::Interstitial);
}

void AdsManager::ShowRewardedVideo(const std::string& placement, Action onShown, Action onReward, Action onClosed,
                                   StringAction onFailedToPlay) {
  onRewardedVideoShown = std::move(onShown);
  onRewardedVideoReceivedReward = std::move(onReward);
  onRewardedVideoClosed = std::move(onClosed);
  onRewardedVideoFailedToPlay = std::move(onFailedToPlay);
  // As with interstitials, this goes first; the start and click events both report the stored
  // placement.
  OnShowing(AdsType::RewardedVideo, placement);
  if (AdvertKit::IsReady(Unit::Rewarded)) return AdvertKit::Show(Unit::Rewarded, placement);
  Log::Info("No Rewarded Ads Available to play");
  OnLoadFailed(AdsType::RewardedVideo);
}

// AdsHandler calls this too, before it shows through the publisher. Whoever calls it must clear
// showingAds if the advert then fails to start.
void AdsManager::OnShowing(AdsType type, const std::string& placement) {
  showingAds = true;
  (type == AdsType::Interstitial ? interstitialPlacement : rewardedVideoPlacement) = placement;
}

bool AdsManager::IsMaxInitialized() const { return AdvertKit::IsInitialized(); }

bool AdsManager::IsConsentAuthorized() const {
  if (!AdvertKit::IsInitialized()) return false;
  // Once the SDK is up the recorded choice decides, and if none is recorded the answer is true.
  return AdvertKit::RecordedConsent().value_or(true);
}

void AdsManager::ShowPrivacySettings(Action onComplete) {
  // The action is moved into the callback so that it lives until the form answers.
  AdvertKit::ShowConsentForm([onComplete = std::move(onComplete)](int errorCode) {
    if (errorCode == kConsentFormUnavailable) Application::OpenURL(AppConfig::Instance()->GetPrivacyPolicyLink());
    // This runs after an error as well as after a normal close, so a waiting caller goes on either
    // way. An empty action is allowed.
    if (onComplete) onComplete();
  });
}
