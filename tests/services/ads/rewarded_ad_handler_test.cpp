// The rewarded videos from the player's side: the free gems and their limits, a video that is not there, one that
// plays and pays, and one closed before its end.
#include "services/ads/rewarded_ad_handler.h"

#include "app/game_support.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_player.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "meta/saga/saga_map_service.h"
#include "platform/sdk/advert_kit.h"
#include "services/ads/ad_for_reward_window.h"
#include "services/ads/ads_handler.h"
#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr RewardedAdType kGems = RewardedAdType::FreeGems;

class RewardedAdTest : public GameTest {
 protected:
  RewardedAdHandler& Rewarded() { return *G::rewardedAdHandler; }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  static DateTime Now() { return G::time->NowDateTime(); }
  static void SkipTo(DateTime when) { WallClock::Skip(when - Now()); }

  // A video that counts as watched at once, as the developer switch makes it.
  void WatchAtOnce(RewardedAdType type, PlayerCurrency reward) {
    G::gameSupport->adsHandler->skipVideo = true;
    Await(Rewarded().ShowRewardedVideoWithLoading(type, reward, {}));
    StepFrames(2);
    G::gameSupport->adsHandler->skipVideo = false;
  }

  // Watches whenever the free gems allow, and waits out each cooldown, until the day's last stop. Starts an hour
  // into the day.
  int WatchAllDay() {
    SkipTo(Now().Date().AddDays(1).AddSeconds(3600));
    const DateTime midnight = Now().Date().AddDays(1);
    int watched = 0;
    for (int attempt = 0; attempt < 30; ++attempt) {
      Rewarded().CheckAdCooldown();
      G::gameSupport->adsHandler->skipVideo = true;
      const bool available = Rewarded().IsAdTypeAvailable(kGems);
      G::gameSupport->adsHandler->skipVideo = false;
      if (available) {
        WatchAtOnce(kGems, PlayerCurrency::Gems(5));
        ++watched;
        continue;
      }
      const DateTime reopens = Rewarded().GetCooldownTime(kGems);
      if (reopens >= midnight) break;
      SkipTo(reopens.AddSeconds(1));
    }
    EXPECT_EQ(Rewarded().GetCooldownTime(kGems), midnight) << "the day's stop lasts until midnight";
    return watched;
  }
};

// They open strictly above their unlock level of 12.
TEST_F(RewardedAdTest, LevelTwelveHasNoFreeGems) {
  Play("start-at 12\nuntil playButton");
  EXPECT_FALSE(Rewarded().IsRVFeatureUnlocked(kGems));
  EXPECT_FALSE(Sees("freeGemsButton"));
}

TEST_F(RewardedAdTest, LevelThirteenOffersThreeVideosOfFourToTenGems) {
  Play("start-at 13\nuntil playButton");
  EXPECT_TRUE(Rewarded().IsRVFeatureUnlocked(kGems));
  Play(R"(tap freeGemsButton
until AdForGems
until "4 to 10 gems"
expect txtAvailability "3 of 3 left")");
}

// Three videos stop for six hours, six in a day stop until midnight, and the next day allows six again.
TEST_F(RewardedAdTest, SixVideosADayInThreesAlsoOnTheSecondDay) {
  Play("start-at 13\nuntil playButton");
  const DateTime first = Now();
  for (int i = 0; i < 3; ++i) WatchAtOnce(kGems, PlayerCurrency::Gems(5));
  const AdTypeData data = Rewarded().GetAdTypeData(kGems);
  EXPECT_TRUE(Rewarded().LimitReached(data));
  EXPECT_FALSE(Rewarded().DailyLimitReached(data));
  const TimeSpan cooldown = Rewarded().GetCooldownTime(kGems) - first;
  EXPECT_NEAR(cooldown.TotalSeconds(), G::gameConfig->adsConfig.rv.freeGemsCooldownInSec, 5);

  EXPECT_EQ(WatchAllDay(), 6);
  EXPECT_EQ(WatchAllDay(), 6);
  EXPECT_EQ(WatchAllDay(), 6);
}

TEST_F(RewardedAdTest, TheGemsBagPaysEveryAmountOnceBeforeAnyRepeats) {
  Boot();
  std::vector<int64_t> paid;
  for (int i = 0; i < 10; ++i) {
    int picked = -1;
    paid.push_back(Rewarded().GetFreeGemsRewardAmount(picked).count);
    Rewarded().TakeOutFreeGemsRewardAmountFromPool(picked);
  }
  EXPECT_THAT(paid, testing::UnorderedElementsAre(10, 8, 5, 5, 5, 4, 4, 4, 4, 4));
  EXPECT_TRUE(G::userData->AdData.currentFreeGemsRewardPool.empty());
  int picked = -1;
  EXPECT_GT(Rewarded().GetFreeGemsRewardAmount(picked).count, 0) << "an empty bag fills again";
}

TEST_F(RewardedAdTest, EitherLimitStopsTheFreeGemsWindow) {
  Play("start-at 13\nuntil playButton");
  auto& cache = G::userData->AdData.AdCache;
  std::erase_if(cache, [](const AdTypeData& data) { return data.AdType == kGems; });
  cache.push_back({.AdType = kGems,
                   .AdsWatched = 0,
                   .adsWatchedToday = 6,
                   .AdLimitReachedTimestamp = ToUnixTimestamp(Now().Date().AddDays(1)),
                   .adsWatchedTodayDay = static_cast<int32_t>((Now().Date() - UnixEpoch).TotalDays())});
  ASSERT_TRUE(Rewarded().DailyLimitReached(Rewarded().GetAdTypeData(kGems)));
  const int64_t gems = Count(CurrencyType::Gems);
  Play(R"(tap freeGemsButton
until AdForGems
expect txtDesc "That is all the videos for now. More gems are on their way soon!"
expect txtAvailability "0 of 3 left")");
  EXPECT_FALSE(Sees("btnWatchAd"));
  Play("tap btnClose\nuntil-gone AdForGems");
  EXPECT_EQ(Count(CurrencyType::Gems), gems);
}

// A daily limit below one is none: the defaults give the free-cash video none, so after any number of videos today
// it is offered again once its cooldown has passed, while the free gems stop at their six.
TEST_F(RewardedAdTest, ADailyLimitOfNoneNeverStopsAKindForTheDay) {
  Play("start-at 13\nuntil playButton");
  constexpr RewardedAdType kCash = RewardedAdType::LevelReward;
  ASSERT_EQ(G::gameConfig->adsConfig.rv.afterLevelRewardDailyLimit, 0);
  const struct {
    RewardedAdType type;
    int32_t watchedToday;
    bool stopped;
  } cases[] = {{kCash, 0, false}, {kCash, 40, false}, {kGems, 5, false}, {kGems, 6, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(Rewarded().DailyLimitReached({.AdType = c.type, .adsWatchedToday = c.watchedToday}), c.stopped)
        << static_cast<int>(c.type) << " after " << c.watchedToday;
  }

  SkipTo(Now().Date().AddDays(1).AddSeconds(3600));
  for (int video = 0; video < 10; ++video) {
    G::gameSupport->adsHandler->skipVideo = true;
    ASSERT_TRUE(Rewarded().IsAdTypeAvailable(kCash)) << "after " << video << " videos today";
    G::gameSupport->adsHandler->skipVideo = false;
    WatchAtOnce(kCash, PlayerCurrency::Coins(500));
    SkipTo(Rewarded().GetCooldownTime(kCash).AddSeconds(1));
    Rewarded().CheckAdCooldown();
  }
  EXPECT_EQ(Rewarded().GetAdTypeData(kCash).adsWatchedToday, 10);
}

// A damaged save whose ring of days is shorter than its index still pays a video, counts it, and lets go of the
// input: the ring is made whole when the save is read.
TEST_F(RewardedAdTest, ADamagedRingOfDaysStillPaysAndCountsTheVideo) {
  Play("start-at 13\nuntil playButton");
  for (const auto& [ring, index] : {std::pair{std::vector<int32_t>{2}, 3}, {{}, 0}, {{1, 2, 3, 4}, -2}}) {
    G::userData->AdData.RewardedAdsIn3Day = ring;
    G::userData->AdData.RewardedAdsDayIndex = index;
    G::Save(false);
    KillAndBoot();
    Play("until playButton\nwait 2");
    const int64_t gems = Count(CurrencyType::Gems);
    const int32_t total = G::userData->AdData.RewardedAdsTotal;
    bool followedUp = false;
    G::gameSupport->adsHandler->skipVideo = true;
    Await(Rewarded().ShowRewardedVideoWithLoading(kGems, PlayerCurrency::Gems(5), [&] { followedUp = true; }));
    StepFrames(2);
    G::gameSupport->adsHandler->skipVideo = false;
    EXPECT_EQ(Count(CurrencyType::Gems), gems + 5) << ring.size();
    EXPECT_EQ(G::userData->AdData.RewardedAdsTotal, total + 1);
    EXPECT_TRUE(followedUp);
    EXPECT_FALSE(G::uiRoot->TouchBlocker.IsOpen());
    const AdData& ads = G::userData->AdData;
    ASSERT_GE(ads.RewardedAdsDayIndex, 0);
    ASSERT_LT(ads.RewardedAdsDayIndex, std::ssize(ads.RewardedAdsIn3Day));
    EXPECT_EQ(ads.RewardedAdsIn3Day[ads.RewardedAdsDayIndex], ads.RewardedAdsInDay);
  }
}

// Only a reward of coins waits for a coin flight; after gems the coins show their balance.
TEST_F(RewardedAdTest, OnlyACoinRewardHoldsTheCoinsCounter) {
  Play("start-at 13\nuntil playButton");
  WatchAtOnce(kGems, PlayerCurrency::Gems(5));
  EXPECT_FALSE(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).DisplayFrozen.Value());
  WatchAtOnce(RewardedAdType::LevelReward, PlayerCurrency::Coins(500));
  EXPECT_TRUE(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).DisplayFrozen.Value());
}

TEST_F(RewardedAdTest, WithoutAVideoWatchBlocksForTenSecondsThenSaysSoAndPaysNothing) {
  // The unit loaded before the network went is played away, and closed early, so that the next load finds no fill.
  Play("start-at 13\nuntil playButton\ntap freeGemsButton\nuntil AdForGems\nnetwork off");
  Play("tap btnWatchAd\nwait 2\ntap advertClose\nwait 3");
  const int64_t gems = Count(CurrencyType::Gems);
  ASSERT_FALSE(AdvertKit::Publisher::IsRewardedReady());
  Play("tap btnWatchAd\nwait 5");
  EXPECT_TRUE(G::uiRoot->TouchBlocker.IsOpen());
  Play("wait 5.5");
  EXPECT_FALSE(G::uiRoot->TouchBlocker.IsOpen());
  EXPECT_TRUE(Sees("\"No video is ready right now. Please try again later.\""));
  EXPECT_EQ(Count(CurrencyType::Gems), gems);
  EXPECT_TRUE(Sees("AdForGems"));
}

TEST_F(RewardedAdTest, TheFreeCashVideoPlaysWithTheMusicPausedAndPaysFiveHundred) {
  Play("start-at 13\nuntil playButton\nwait 3");
  const auto music = G::audioPlayer->Owner()->FindDescendant("lobbyBgm")->GetComponent<AudioSource>();
  ASSERT_TRUE(music->IsPlaying());
  const int64_t coins = Count(CurrencyType::Coins);
  Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show());
  Play(R"(until AdForReward
expect txtAmount "500"
tap watchAd
wait 2)");
  EXPECT_TRUE(AdvertKit::IsShowing());
  EXPECT_FALSE(music->IsPlaying());
  Play("wait 5\ntap advertClose\nuntil GenericRewardWindow\nwait 1");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(AdvertKit::IsShowing());
  EXPECT_FALSE(Sees("AdForReward"));
  EXPECT_EQ(Count(CurrencyType::Coins), coins + 500);
}

TEST_F(RewardedAdTest, AVideoClosedBeforeItsEndPaysNothing) {
  Play("start-at 13\nuntil playButton\nwait 3");
  const int64_t gems = Count(CurrencyType::Gems);
  Play("tap freeGemsButton\nuntil AdForGems\ntap btnWatchAd\nwait 2\ntap advertClose\nwait 2");
  EXPECT_FALSE(AdvertKit::IsShowing());
  EXPECT_FALSE(G::uiRoot->TouchBlocker.IsOpen());
  EXPECT_EQ(Count(CurrencyType::Gems), gems);
  EXPECT_EQ(Rewarded().GetAdTypeData(kGems).AdsWatched, 0);
  EXPECT_TRUE(Sees("AdForGems"));
}

}  // namespace

namespace {

// The free coins are the coins of the map being played: the window's picture and its amount draw them alike.
TEST_F(RewardedAdTest, TheFreeCoinsAreTheMapsOwnCoins) {
  Play("start-at 13\nuntil playButton\nwait 3");
  for (const int map : {1, 2, 4}) {
    G::sagaMapService->SetSagaMapId(map);
    Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show());
    Play("until AdForReward\nwait 1");
    for (const char* image : {"AdForReward/coinsImage", "AdForReward/AmountCoin"}) {
      const Ref<Sprite>& sprite = OnScreen::Find(image)->GetComponent<Image>()->sprite;
      EXPECT_EQ(sprite ? sprite->name : "", fmt::format("currency_coins_{}_1", map - 1)) << image;
    }
    Play("tap AdForReward/close\nuntil-gone AdForReward\nwait 1");
  }
}

class FreeCashPopupTest : public RewardedAdTest {
 protected:
  // Which of the two ways out the popup took.
  static std::vector<std::string> WaysOut(const Ref<AdForRewardWindow>& window, int frames) {
    std::vector<std::string> seen;
    const auto animator = window->Owner()->GetComponent<Animator>();
    for (int frame = 0; frame < frames; ++frame) {
      for (const char* state : {"Closing", "Leaving"}) {
        if (animator->IsInState(state) && std::ranges::count(seen, state) == 0) seen.emplace_back(state);
      }
      StepFrames(1);
    }
    return seen;
  }
};

TEST_F(FreeCashPopupTest, ItLeavesWithItsHopAfterAPaidVideoAndPlainlyOtherwise) {
  Play("start-at 13\nuntil playButton\nwait 3");
  const auto window = G::uiRoot->AdForRewardWindow.GetWindow();
  Detach(window->Show());
  Play("until AdForReward\ntap close");
  EXPECT_THAT(WaysOut(window, 60), testing::ElementsAre("Closing"));
  EXPECT_FALSE(Sees("AdForReward"));

  Detach(window->Show());
  Play("until AdForReward\ntap watchAd\nwait 6.5\ntap advertClose");
  EXPECT_THAT(WaysOut(window, 120), testing::ElementsAre("Leaving"));
  EXPECT_FALSE(Sees("AdForReward"));
}

}  // namespace
