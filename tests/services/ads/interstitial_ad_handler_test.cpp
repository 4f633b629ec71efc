// When an interstitial may interrupt the player: the ad break before it, its cooldowns, the next session's wait,
// the players left alone, and the temporary no-ads that buys them away.
#include "services/ads/interstitial_ad_handler.h"

#include "app/game_support.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "framework/time_manager.h"
#include "offers/no_ads/ad_break_popup.h"
#include "platform/sdk/advert_kit.h"
#include "services/ads/ads_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

using State = InterstitialAdHandler::State;

class InterstitialAdTest : public GameTest {
 protected:
  InterstitialAdHandler& Interstitials() { return *G::interstitialAdHandler; }
  AdData& Ads() { return G::userData->AdData; }

  // A new player who has just won level 12, which unlocks 13.
  void WinTheLevelThatUnlocksThirteen() {
    Play("start-at 12\nuntil playButton\nwait 3");
    ASSERT_FALSE(Interstitials().IsInterstitialAdUnlocked());
    Play("play-to 13");
  }
  static void BuyTemporaryNoAds(int64_t seconds) {
    G::playerCurrencyService->TryDeposit({CurrencyType::TemporaryNoAdsToken, seconds},
                                         CurrencyOperationContext::Debug());
  }
};

TEST_F(InterstitialAdTest, TheWinThatUnlocksLevelThirteenPlaysOneThenNoneForTwoHundredAndFiftySeconds) {
  WinTheLevelThatUnlocksThirteen();
  EXPECT_EQ(Ads().InterstitialAdsTotal, 1) << "the bot has closed it";
  EXPECT_TRUE(Interstitials().IsInterstitialAdOfferUnlocked());
  EXPECT_TRUE(Interstitials().IsAdsOfferActive()) << "the no-ads offer comes with the first interstitial";
  EXPECT_EQ(Interstitials().state, State::CoolingDown);
  // The tenure's win cooldown of 240 s, and 10 s more for every interstitial so far, less the advert's own time.
  EXPECT_LE(Interstitials().dtCooldown, 250);
  EXPECT_GT(Interstitials().dtCooldown, 235);

  // The lobby's claims open the first dollar dash, which the win filled.
  for (int step = 0; step < 20 && !Sees("playButton"); ++step) {
    if (Sees("raceClaimButton"))
      Play("tap raceClaimButton");
    else if (Sees("DollarDashPopup/closeButton"))
      Play("tap DollarDashPopup/closeButton");
    Play("wait 2");
  }
  Play("until playButton");
  const float left = Interstitials().dtCooldown;
  StepSeconds(left - 2);
  EXPECT_FALSE(Interstitials().TryStartInterstitialFlow("CloseShop", [] {}));
  StepSeconds(3);
  EXPECT_EQ(Interstitials().state, State::Ready);
  EXPECT_TRUE(Interstitials().TryStartInterstitialFlow("CloseShop", [] {}));
}

TEST_F(InterstitialAdTest, TheAdBreakShowsFirstAndTheAdvertFollowsEightTenthsOfASecondLater) {
  Play("start-at 14\nuntil playButton\nwait 3");
  ASSERT_TRUE(G::gameSupport->adsHandler->IsAdsAvailable(AdsType::Interstitial));
  bool wentOn = false;
  G::gameSupport->adsHandler->ShowInterstitial("CloseShop", [&wentOn] { wentOn = true; });
  StepUntil([] { return G::uiRoot->adBreakPopup.IsOpen(); }, 1);
  const double opened = Frame::RealTime();
  ASSERT_TRUE(StepUntil([] { return AdvertKit::IsShowing(); }, 3));
  // The popup's own opening, then the break's 0.8 s.
  EXPECT_NEAR(Frame::RealTime() - opened, 0.8 + 0.26, 0.1);
  EXPECT_TRUE(wentOn) << "the caller goes on while the advert plays";
  Play("wait 6\ntap advertClose\nwait 1");
  EXPECT_FALSE(G::uiRoot->adBreakPopup.IsOpen());
}

TEST_F(InterstitialAdTest, AfterARestartTheFirstWaitsForThreeLevelsOrFourMinutes) {
  Play("start-at 14\nuntil playButton\nrestart\nuntil playButton");
  InterstitialAdHandler& rules = Interstitials();
  EXPECT_GT(Ads().InterstitialSessionNumber, 1) << "a later session of the rolling day";
  EXPECT_EQ(rules.state, State::WaitingForLevels);
  EXPECT_FLOAT_EQ(rules.dtCooldown, 240);
  rules.OnLevelEnded(false);
  rules.OnLevelEnded(false);
  EXPECT_EQ(rules.state, State::WaitingForLevels);
  rules.OnLevelEnded(false);
  EXPECT_EQ(rules.state, State::Ready) << "three levels";

  Play("restart\nuntil playButton");
  EXPECT_EQ(Interstitials().state, State::WaitingForLevels);
  const float wait = Interstitials().dtCooldown;
  StepSeconds(wait - 2);
  EXPECT_EQ(Interstitials().state, State::WaitingForLevels);
  EXPECT_TRUE(StepUntil([this] { return Interstitials().state == State::Ready; }, 5)) << "or the time";
}

// Temporary no-ads holds back interstitials but not rewarded videos, also after a restart, and once it has run out
// the reminder comes before the next interstitial.
TEST_F(InterstitialAdTest, TemporaryNoAdsStopsInterstitialsUntilItsReminderHasShown) {
  Play("start-at 14\nuntil playButton\nwait 3");
  Interstitials().state = State::Ready;
  BuyTemporaryNoAds(3600);
  EXPECT_TRUE(Interstitials().IsTemporaryNoAdsActive());
  EXPECT_FALSE(Interstitials().TryStartInterstitialFlow("CloseShop", [] {}));
  EXPECT_TRUE(G::rewardedAdHandler->IsAdTypeAvailable(RewardedAdType::FreeGems));

  Play("restart\nuntil playButton\nwait 3");
  EXPECT_TRUE(Interstitials().IsTemporaryNoAdsActive());
  Interstitials().state = State::Ready;
  EXPECT_FALSE(Interstitials().TryStartInterstitialFlow("CloseShop", [] {}));

  WallClock::Skip(TimeSpan::FromSeconds(3601));
  EXPECT_FALSE(Interstitials().IsTemporaryNoAdsActive());
  EXPECT_TRUE(Interstitials().ShouldShowTemporaryNoAdsOfferExpired());
  EXPECT_FALSE(Interstitials().TryStartInterstitialFlow("CloseShop", [] {})) << "the reminder goes first";
  Ads().ShouldShowTemporaryNoAdsExpiredReminder = false;
  EXPECT_TRUE(Interstitials().TryStartInterstitialFlow("TemporaryNoAdsExpiredReminder", [] {}));
}

TEST_F(InterstitialAdTest, TwoPurchasesAddUpAndTheStatusCountsWholeUnitsUp) {
  Boot();
  BuyTemporaryNoAds(86400);
  WallClock::Skip(TimeSpan::FromSeconds(14 * 3600));
  BuyTemporaryNoAds(86400);
  EXPECT_NEAR(Interstitials().GetTemporaryNoAdsTimeLeftSec(), 34 * 3600, 2);

  const struct {
    int64_t secondsLeft;
    const char* shown;
  } cases[] = {{90000, "2"}, {89999, "25"}, {7200, "3"}, {7199, "120"}, {5400, "91"}};
  for (const auto& row : cases) {
    Ads().TemporaryNoAdsExpiredTime = G::time->NowDateTime().AddSeconds(static_cast<double>(row.secondsLeft)).ticks;
    EXPECT_THAT(Interstitials().GetTemporaryNoAdsStatusText(), testing::HasSubstr(row.shown)) << row.secondsLeft;
  }
}

// Whales of rewarded videos, owners of the no-ads product and big spenders see none; a new rolling day may lift it.
TEST_F(InterstitialAdTest, ExclusionFollowsTheVideosOfTheDayAndIsWorkedOutAfresh) {
  Play("start-at 14\nuntil playButton");
  InterstitialAdHandler& rules = Interstitials();
  const InterstitialTenureConfig tenure = *rules.GetInterstitialTenureConfig();
  Ads().RewardedAdsInDay = tenure.rvWhaleCount1Day - 1;
  rules.CheckInterstitialExclusion();
  EXPECT_FALSE(rules.interstitialExcluded);
  Ads().RewardedAdsInDay = tenure.rvWhaleCount1Day;
  rules.CheckInterstitialExclusion();
  EXPECT_TRUE(rules.interstitialExcluded);

  WallClock::Skip(TimeSpan::FromSeconds(G::gameConfig->generalConfig.rollingDayInSeconds + 1));
  rules.CheckAdsReset();
  EXPECT_EQ(Ads().RewardedAdsInDay, 0);
  EXPECT_FALSE(rules.interstitialExcluded);

  G::userData->IapData.currentLTV = tenure.ltvStop;
  rules.CheckInterstitialExclusion();
  EXPECT_TRUE(rules.interstitialExcluded);
}

// The ring of rewarded-video days holds the day being counted and the two before it, and clears the slot after
// today's as each day begins: read back from today it is three days and a zero, whatever came before them. An older
// save's ring of three is widened by that zero.
TEST_F(InterstitialAdTest, TheRingOfDaysKeepsThreeDaysAndAZero) {
  Play("start-at 14\nuntil playButton");
  InterstitialAdHandler& rules = Interstitials();
  const auto backFromToday = [&] {
    const std::vector<int32_t>& ring = Ads().RewardedAdsIn3Day;
    const int days = static_cast<int>(ring.size());
    std::vector<int32_t> back;
    for (int ago = 0; ago < days; ++ago) back.push_back(ring[(Ads().RewardedAdsDayIndex - ago + days) % days]);
    return back;
  };
  Ads().RewardedAdsIn3Day = {9, 9, 9, 9};
  const std::vector<std::vector<int32_t>> expected = {{1, 9, 9, 0}, {2, 1, 9, 0}, {3, 2, 1, 0},
                                                      {4, 3, 2, 0}, {5, 4, 3, 0}, {6, 5, 4, 0}};
  for (int day = 1; day <= std::ssize(expected); ++day) {
    WallClock::Skip(TimeSpan::FromSeconds(G::gameConfig->generalConfig.rollingDayInSeconds + 1));
    rules.CheckAdsReset();
    G::gameSupport->adsHandler->skipVideo = true;
    for (int video = 0; video < day; ++video) {
      Await(G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::FreeCash, PlayerCurrency::Coins(1), {}));
      StepFrames(2);
    }
    G::gameSupport->adsHandler->skipVideo = false;
    EXPECT_EQ(backFromToday(), expected[day - 1]) << "day " << day;
  }

  Ads().RewardedAdsIn3Day = {7, 8, 9};
  Ads().RewardedAdsDayIndex = 2;
  rules.ResetOnNewSession();
  EXPECT_EQ(Ads().RewardedAdsIn3Day, (std::vector<int32_t>{7, 8, 9, 0}));
}

// Each interstitial lengthens the next cooldown up to a cap, and a new rolling day starts it again.
TEST_F(InterstitialAdTest, TheGrowingCooldownStopsAtItsCapAndGoesWithTheDay) {
  Play("start-at 14\nuntil playButton\nwait 3");
  InterstitialAdHandler& rules = Interstitials();
  const InterstitialTenureConfig tenure = *rules.GetInterstitialTenureConfig();
  G::gameSupport->adsHandler->skipVideo = true;
  for (int shown = 0; shown < 10; ++shown) {
    rules.state = State::Ready;
    ASSERT_TRUE(rules.TryStartInterstitialFlow("CloseShop", [] {}));
  }
  G::gameSupport->adsHandler->skipVideo = false;
  EXPECT_EQ(Ads().InterstitialExtraCooldown, tenure.cooldownIncrementMax);
  WallClock::Skip(TimeSpan::FromSeconds(G::gameConfig->generalConfig.rollingDayInSeconds + 1));
  rules.CheckAdsReset();
  EXPECT_EQ(Ads().InterstitialExtraCooldown, 0);
}

// The device's country picks the interstitial rules' segment: the last country list that names it wins, an unknown
// country keeps the first, and a segment past the configured ones reads the first's rules.
TEST_F(InterstitialAdTest, TheCountryPicksTheSegmentWhoseRulesApply) {
  Play("start-at 14\nuntil playButton");
  AdsConfig& config = G::gameConfig->adsConfig;
  ASSERT_FALSE(config.interstitialSegments.empty());
  const int plain = config.interstitialSegments.front().unlockLevel;
  InterstitialConfig strict = config.interstitialSegments.front();
  strict.unlockLevel = plain + 50;
  config.interstitialSegments.resize(1);
  config.interstitialSegments.push_back(strict);
  config.interstitialCountryConfigs = {{{"ID", "PH"}, 1}, {{"US"}, 2}, {{"PH"}, 0}, {{"BR"}, 7}};
  const struct {
    const char* country;
    int segment, unlockLevel;
  } cases[] = {{"ID", 1, plain + 50}, {"PH", 0, plain}, {"US", 2, plain}, {"FR", 0, plain},
               {"", 0, plain},        {"id", 0, plain}, {"BR", 7, plain}};
  for (const auto& c : cases) {
    Ads().networkCountryCode = c.country;
    Interstitials().SetInterstitialConfigSegment();
    EXPECT_EQ(Ads().interstitialSegment, c.segment) << c.country;
    EXPECT_EQ(config.interstitial().unlockLevel, c.unlockLevel) << c.country;
  }
}

}  // namespace
