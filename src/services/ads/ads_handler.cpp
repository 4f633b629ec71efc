/*
 * Starts the adverts from the remote settings and leads the game through each one it shows. A show
 * stores the caller's callbacks in members, saves, pauses the audio, marks the advert as showing
 * and asks the publisher to play it; the publisher's answers return to the private methods, which
 * resume the audio. Each callback has a single slot, so a new show replaces the callbacks of the
 * one before. Init has to run before InitAds, which reads the config stored there.
 */
#include "services/ads/ads_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "engine/core/log.h"
#include "framework/audio/audio_player.h"
#include "framework/zoq.h"
#include "offers/no_ads/ad_break_popup.h"
#include "platform/sdk/additional_data.h"
#include "platform/sdk/advert_kit.h"
#include "services/ads/ads_manager.h"
#include "services/tracking/tracking_handler.h"
#include "services/tracking/tracking_manager.h"
#include "ui/hub/ui_root.h"

void AdsHandler::Init(Ref<Main> main) {
  // The pointers are copied once, so the debug handler, the config and the game support with its
  // tracking handler must exist by now.
  debugHandler = main->debugHandler;
  gameConfig = G::gameConfig;
  trackingHandler = G::gameSupport->trackingHandler;
  Zoq::Ads()->Init();
}

void AdsHandler::InitAds() {
  const AdsConfig& ads = gameConfig->adsConfig;
  // The adsRemoved flag turns off only the banner here; the other two kinds follow the config
  // alone.
  const bool withBanner = !G::userData->adsRemoved && ads.footerBannerAdsEnabled;
  withInterstitial = ads.interstitial().enabled;
  withRewardedVideo = ads.rv.enabled;
  Zoq::Ads()->InitAds(
      "Footer", withBanner, withInterstitial, withRewardedVideo, [](AdsType, bool) {},
      [](AdsType, const std::string& adUnitId, const AdvertKit::AdInfo& info) {
        Zoq::Tracking()->TrackRevenuePaid({info.networkName, adUnitId, "", info.revenue});
      });
}

bool AdsHandler::IsMaxInitialized() const { return Zoq::Ads()->IsMaxInitialized(); }

bool AdsHandler::IsShowingAds() const { return Zoq::Ads()->showingAds; }

bool AdsHandler::IsAdsAvailable(AdsType type) const {
  if (skipVideo) return true;
  switch (type) {
    case AdsType::RewardedVideo: return AdvertKit::Publisher::IsRewardedReady();
    case AdsType::Interstitial: return AdvertKit::Publisher::IsInterstitialReady();
    case AdsType::Banner: return AdvertKit::Publisher::IsBannerReady();
  }
  return false;
}

void AdsHandler::SetBannerVisibility(bool visible) { AdvertKit::Publisher::SetBannerVisible(visible); }

void AdsHandler::ShowInterstitial(const std::string& source, Action callback) {
  onInterstitialCallback = std::move(callback);
  // With videos skipped the caller goes on first, then the normal dismissal runs and closes a
  // break popup that is open.
  if (skipVideo) {
    if (onInterstitialCallback) onInterstitialCallback();
    return OnInterstitialDismissed(source);
  }
  // This is settled before the popup opens, so that a break is not announced when there is no
  // advert to follow it.
  if (!IsAdsAvailable(AdsType::Interstitial) || !debugHandler->DEBUGShouldShowInterstitial) {
    if (onInterstitialCallback) onInterstitialCallback();
    return;
  }
  // The break tells the player what is coming; the advert itself starts once the popup has been up a moment.
  const auto popup = G::uiRoot->adBreakPopup.GetWindow();
  // The source is captured by value, because the popup runs this after the method has returned.
  popup->Setup([this, source] { PlayInterstitial(source); });
  Detach(popup->Show());
}

void AdsHandler::PlayInterstitial(const std::string& source) {
  // Saving first keeps the progress if the game is ended while the advert covers it.
  G::Save(false);
  G::audioPlayer->PauseAudio();
  // The manager has to know the placement before the advert starts, since its click event reports
  // it.
  Zoq::Ads()->OnShowing(AdsType::Interstitial, source);
  const bool started = AdvertKit::Publisher::ShowInterstitial(
      source, [this, source] { OnInterstitialDismissed(source); },
      trackingHandler->GetInterstitialAdditionalData(source));
  if (!started) return OnInterstitialFailedToPlay();
  // The caller goes on while the advert plays.
  if (const Action callback = onInterstitialCallback) callback();
}

// The caller's callback is not run here, as it is run when the advert starts. The showing flag is
// cleared by the manager's own hidden event.
void AdsHandler::OnInterstitialDismissed(const std::string& source) {
  G::audioPlayer->ResumeAudio();
  if (const auto popup = G::uiRoot->adBreakPopup.IfOpen()) Detach(popup->Hide());
}

void AdsHandler::OnInterstitialFailedToPlay() {
  G::audioPlayer->ResumeAudio();
  // OnShowing set this flag before the attempt, and no advert came up whose end would clear it.
  Zoq::Ads()->showingAds = false;
  Zoq::Ads()->LoadAds(AdsType::Interstitial);
  // The callback is copied before the call because it may start another show, which overwrites the
  // member; a std::function must not be destroyed while it runs. The rewarded callbacks are copied
  // for the same reason.
  if (const Action callback = onInterstitialCallback) callback();
  if (const auto popup = G::uiRoot->adBreakPopup.IfOpen()) Detach(popup->Hide());
}

void AdsHandler::ShowRewardedVideo(RewardedAdType type, Action shown, Action reward, Action close) {
  onRewardedVideoShownCallback = std::move(shown);
  onRewardedVideoGivesRewardCallback = std::move(reward);
  onRewardedVideoCloseCallback = std::move(close);
  const std::string placement = GetRewardedAdTypePlacement(type);
  // A skipped video runs the callbacks in the order shown, reward, close, with no SDK call in
  // between.
  if (skipVideo) {
    if (onRewardedVideoShownCallback) onRewardedVideoShownCallback();
    OnRewardedVideoReceivedReward();
    return OnRewardedVideoClosed(placement);
  }
  // Leaving before the save, the pause and the showing flag means there is nothing to undo.
  if (!IsAdsAvailable(AdsType::RewardedVideo)) return;

  G::Save(false);
  G::audioPlayer->PauseAudio();
  Zoq::Ads()->OnShowing(AdsType::RewardedVideo, placement);
  const bool started = AdvertKit::Publisher::ShowRewarded(
      placement, [this] { OnRewardedVideoReceivedReward(); }, [this, placement] { OnRewardedVideoClosed(placement); },
      trackingHandler->GetRewardedVideoAdditionalData(placement));
  // A failed start runs none of the three callbacks; it only restores the audio, the flag and the
  // input.
  if (!started) return OnRewardedVideoFailedToPlay();
  if (const Action callback = onRewardedVideoShownCallback) callback();
}

void AdsHandler::OnRewardedVideoClosed(const std::string& placement) {
  if (const Action callback = onRewardedVideoCloseCallback) callback();
  G::audioPlayer->ResumeAudio();
}

void AdsHandler::OnRewardedVideoReceivedReward() {
  if (const Action callback = onRewardedVideoGivesRewardCallback) callback();
}

void AdsHandler::OnRewardedVideoFailedToPlay() {
  G::audioPlayer->ResumeAudio();
  Zoq::Ads()->showingAds = false;
  // This class does not set the block itself; it lifts one that may stand from the steps before
  // the video.
  F::BlockInput(false, false, "OnRewardedVideoFailedToPlay");
}

// These names go to the publisher and into the tracking data, so changing one splits its figures.
// They need not match the enum: FreeEnergy is sent as refill_heart and DoubleDaily as
// daily_reward.
std::string AdsHandler::GetRewardedAdTypePlacement(RewardedAdType type) {
  switch (type) {
    case RewardedAdType::LevelReward: return "level_reward";
    case RewardedAdType::DoubleReward: return "double_reward";
    case RewardedAdType::FreeEnergy: return "refill_heart";
    case RewardedAdType::FreeGems: return "free_gems";
    case RewardedAdType::LotteryWheel: return "wheel";
    case RewardedAdType::ContinueDaily: return "continue_daily_reward";
    case RewardedAdType::DoubleDaily: return "daily_reward";
    case RewardedAdType::FreeCash: return "freebie";
    case RewardedAdType::FreeExtraCustomers: return "free_more_customers";
    case RewardedAdType::FreeExtraTime: return "free_more_time";
    case RewardedAdType::FreePreLevelExtra: return "free_pre_level_extra";
    case RewardedAdType::PremiumManagerRent: return "premium_manager_rent";
  }
  return "other";
}

void AdsHandler::ShowPrivacySettings() {
  // Nothing waits for the form to close, hence the empty callback.
  Zoq::Ads()->ShowPrivacySettings([] {});
}
