/*
 * Reports how interstitial and rewarded ads are shown, started, clicked and collected. Each Track
 * method returns at once when tracking is off; otherwise it sends one publisher event with a
 * payload built here. Shows and collected rewards carry a payload that names the trigger and the
 * placement, while starts and clicks carry the general ads payload. Collecting a reward also
 * raises the saved video counter, which decides whether an attribution milestone is due.
 */
#include "services/tracking/tracking_handler.h"

#include "app/g.h"
#include "services/ads/ads_handler.h"
#include "services/ads/rewarded_ad_type.h"

namespace {

// The attribution milestones of rewarded videos, by the number watched before this one.
const std::map<int32_t, AdjustTrackingType> kWatchedMilestones = {
    {0, AdjustTrackingType::WatchRewarded1},   {1, AdjustTrackingType::WatchRewarded2},
    {2, AdjustTrackingType::WatchRewarded3},   {4, AdjustTrackingType::WatchRewarded5},
    {14, AdjustTrackingType::WatchRewarded15}, {19, AdjustTrackingType::WatchRewarded20},
    {29, AdjustTrackingType::WatchRewarded30}, {39, AdjustTrackingType::WatchRewarded40},
    {49, AdjustTrackingType::WatchRewarded50}};

// Both triggers are the enum's own spellings, so renaming auto_popup or icon would change the
// reported text.
const std::string kInterstitialTrigger = EnumName(TrackingProductTrigger::auto_popup);
const std::string kRewardedTrigger = EnumName(TrackingProductTrigger::icon);

}  // namespace

AdditionalData TrackingHandler::GetInterstitialAdditionalData(const std::string& source) const {
  return PlacementPayload(kInterstitialTrigger, source);
}

AdditionalData TrackingHandler::GetRewardedVideoAdditionalData(const std::string& source) const {
  return PlacementPayload(kRewardedTrigger, source);
}

AdditionalData TrackingHandler::GetAdsAdditionalData() const {
  AdditionalData payload;
  FillAdsAdditionalData(payload);
  return payload;
}

void TrackingHandler::TrackInterstitialClick(const std::string& interstitialPlacement, const std::string& networkName) {
  if (!TrackingOn()) return;
  PublisherAnalytics::Advert(PublisherAnalytics::AdvertEvent::InterstitialClicked, interstitialPlacement, networkName,
                             std::nullopt, GetAdsAdditionalData());
}

void TrackingHandler::TrackRewardVideoStart(const std::string& source, const std::string& networkName) {
  if (!TrackingOn()) return;
  PublisherAnalytics::Advert(PublisherAnalytics::AdvertEvent::RewardedStarted, source, networkName, std::nullopt,
                             GetAdsAdditionalData());
}

void TrackingHandler::TrackRewardVideoClick(const std::string& source, const std::string& networkName) {
  if (!TrackingOn()) return;
  PublisherAnalytics::Advert(PublisherAnalytics::AdvertEvent::RewardedClicked, source, networkName, std::nullopt,
                             GetAdsAdditionalData());
}

void TrackingHandler::TrackInterstitialShow(const std::string& source, const std::string& networkName) {
  if (!TrackingOn()) return;
  PublisherAnalytics::Advert(PublisherAnalytics::AdvertEvent::InterstitialShown, source, networkName, std::nullopt,
                             GetInterstitialAdditionalData(source));
}

void TrackingHandler::TrackRewardVideoShow(const std::string& source, const std::string& networkName) {
  if (!TrackingOn()) return;
  // Of the ad events here, only this one fills the level argument, with one more than the stored
  // last level: a stored 11 is reported as 12.
  PublisherAnalytics::Advert(PublisherAnalytics::AdvertEvent::RewardedShown, source, networkName,
                             TrackingHandler::LastLevel().Level + 1, GetRewardedVideoAdditionalData(source));
}

void TrackingHandler::TrackRewardVideoCollect(RewardedAdType rewardedAdType,
                                              const std::vector<PlayerCurrency>& rewards) {
  if (!TrackingOn()) return;
  // The placement is derived from the ad type and then serves as event placement, reward name and
  // payload source, so the three agree.
  const std::string placement = AdsHandler::GetRewardedAdTypePlacement(rewardedAdType);
  PublisherAnalytics::Reward reward{.name = placement};
  ParseCurrenciesToProductEconomyObjects(reward.product, rewards);
  PublisherAnalytics::RewardedCollected(placement, reward, std::nullopt, GetRewardedVideoAdditionalData(placement));

  // The old value is kept for the lookup while the counter moves on. On the fifth video
  // watchedBefore is 4, which finds WatchRewarded5, and the counter becomes 5; on the fourth it is
  // 3, which has no entry. With tracking off the counter stands still.
  const int32_t watchedBefore = trackingData->watchVideoCount++;
  if (const auto milestone = kWatchedMilestones.find(watchedBefore); milestone != kWatchedMilestones.end()) {
    TrackAdjustEvent(milestone->second, "");
  }
}
