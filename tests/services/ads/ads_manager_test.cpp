// The advert loader and the game's bridge to it: loads that fail wait before they try again, the flags that a shown
// advert raises, consent, and the placements.
#include "services/ads/ads_manager.h"

#include <fstream>

#include "app/app_config.h"
#include "app/game_support.h"
#include "framework/zoq.h"
#include "platform/sdk/advert_kit.h"
#include "platform/sdk/analytics_sink.h"
#include "services/ads/ads_handler.h"
#include "support/game_test.h"

namespace {

class AdsManagerTest : public GameTest {
 protected:
  AdsManager& Manager() { return *Zoq::Ads(); }
  AdsHandler& Handler() { return *G::gameSupport->adsHandler; }
};

// Each paid impression is reported with the unit's kind as the kit names it, whatever the game asked it for.
TEST_F(AdsManagerTest, APaidImpressionIsReportedWithItsUnitAndFormat) {
  Play("start-at 14\nuntil playButton\nwait 1");
  Handler().ShowRewardedVideo(RewardedAdType::FreeGems, {}, {}, {});
  Play("wait 6\ntap advertClose\nwait 1");
  AnalyticsSink::Flush();
  std::ifstream file(AnalyticsSink::FilePath());
  std::vector<Json> impressions;
  for (std::string line; std::getline(file, line);) {
    auto json = Json::Parse(line);
    if (json && (*json)["event"].IsString() && (*json)["event"].AsString() == "ad_impression")
      impressions.push_back(*json);
  }
  ASSERT_FALSE(impressions.empty());
  const Json& params = impressions.back()["params"];
  EXPECT_EQ(params["ad_format"].AsString(), "REWARDED");
  EXPECT_EQ(params["ad_unit_name"].AsString(), AppConfig::Instance()->appConfigData.maxRewardedVideoId);
  EXPECT_EQ(params["currency"].AsString(), "USD");
}

TEST_F(AdsManagerTest, OfflineALoadThatFailsWaitsLongerEachTimeAndLoadsOnceTheNetworkIsBack) {
  Play("start-at 14\nuntil playButton\nnetwork off\nwait 1");
  // Play the loaded one away, closing it early, so that the next load meets the dead network.
  Handler().ShowRewardedVideo(RewardedAdType::FreeGems, {}, {}, {});
  Play("wait 1\ntap advertClose\nwait 1");
  ASSERT_FALSE(AdvertKit::Publisher::IsRewardedReady());
  // Each failure waits twice as long as the one before, so a minute sees a handful of tries, not one a fill.
  const int before = AdvertKit::LoadCount(AdvertKit::Unit::Rewarded);
  StepSeconds(60);
  const int tries = AdvertKit::LoadCount(AdvertKit::Unit::Rewarded) - before;
  EXPECT_GE(tries, 3);
  EXPECT_LE(tries, 6);
  EXPECT_FALSE(Manager().rewardedVideo.available);
  Play("network on");
  EXPECT_TRUE(StepUntil([this] { return Manager().rewardedVideo.available; }, 90));
}

TEST_F(AdsManagerTest, ShowingRaisesTheFlagAndKeepsThePlacementUntilTheAdvertCloses) {
  Play("start-at 14\nuntil playButton\nwait 3");
  ASSERT_TRUE(Handler().IsAdsAvailable(AdsType::RewardedVideo));
  EXPECT_FALSE(Handler().IsShowingAds());
  Handler().ShowRewardedVideo(RewardedAdType::LotteryWheel, {}, {}, {});
  EXPECT_TRUE(Handler().IsShowingAds());
  EXPECT_TRUE(G::gameSupport->HasAnyProcess());
  EXPECT_EQ(Manager().rewardedVideoPlacement, "wheel");
  Play("wait 7\ntap advertClose\nwait 1");
  EXPECT_FALSE(Handler().IsShowingAds());
  EXPECT_TRUE(StepUntil([] { return AdvertKit::Publisher::IsRewardedReady(); }, 10)) << "the next one loads";
}

TEST_F(AdsManagerTest, TheDeveloperSwitchCountsEveryKindAsReadyAndWatchedAtOnce) {
  Boot();
  Handler().skipVideo = true;
  for (const AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::RewardedVideo})
    EXPECT_TRUE(Handler().IsAdsAvailable(type));
  std::vector<std::string> calls;
  Handler().ShowRewardedVideo(
      RewardedAdType::FreeCash, [&calls] { calls.push_back("shown"); }, [&calls] { calls.push_back("reward"); },
      [&calls] { calls.push_back("close"); });
  EXPECT_THAT(calls, testing::ElementsAre("shown", "reward", "close"));
  Handler().skipVideo = false;
}

TEST_F(AdsManagerTest, ConsentIsUnknownBeforeTheKitIsUpAndGivenWhenNeverAsked) {
  AdsManager fresh;
  ASSERT_FALSE(AdvertKit::IsInitialized());
  EXPECT_FALSE(fresh.IsConsentAuthorized());
  Boot();
  EXPECT_TRUE(Manager().IsConsentAuthorized());
  Manager().SetBannerVisibility(true);  // No banner was loaded, so nothing happens.
  EXPECT_FALSE(AdvertKit::Publisher::IsBannerReady());
}

TEST_F(AdsManagerTest, EveryKindHasItsPlacementAndAnyOtherNumberIsOther) {
  EXPECT_EQ(AdsHandler::GetRewardedAdTypePlacement(RewardedAdType::FreeEnergy), "refill_heart");
  EXPECT_EQ(AdsHandler::GetRewardedAdTypePlacement(RewardedAdType::FreeCash), "freebie");
  EXPECT_EQ(AdsHandler::GetRewardedAdTypePlacement(RewardedAdType::PremiumManagerRent), "premium_manager_rent");
  EXPECT_EQ(AdsHandler::GetRewardedAdTypePlacement(static_cast<RewardedAdType>(12)), "other");
}

}  // namespace
