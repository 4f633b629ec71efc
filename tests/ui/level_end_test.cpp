// The ways out of a level: its result, the offer to continue, and the quit warning.
#include "app/parameter.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/core/json.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "platform/storage/key_value_store.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/win_condition_manager.h"
#include "support/game_test.h"
#include "support/level_test.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/about_to_lose_window.h"
#include "ui/near_miss/near_miss_handler.h"
#include "ui/near_miss/near_miss_service.h"
#include "ui/results/character_display.h"
#include "ui/results/level_difficulty_service.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/level_finished_window_factory.h"
#include "ui/widgets/custom_button.h"

namespace {

class LevelEndTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Row().winCondition.winType = WinType::Money;
    RestartAndBegin();
  }

  static void ShowResult(bool won, std::vector<LevelReward> coins = {}, std::vector<LevelReward> others = {}) {
    G::levelFinishedWindowFactory->OnLevelEnded({}, won, 1, coins, others, G::levelProgress, 0, 0);
  }
  static LevelReward Coins(LevelRewardSource source, int count) { return {PlayerCurrency::Coins(count), source}; }

  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  static void Give(PlayerCurrency currency) { G::playerCurrencyService->TryDeposit(currency, {"test"}); }

  static Task<bool> Fail(WinType goal) { return G::nearMissHandler->TryHandleNearMiss({}, 0, goal); }
  static void WarnOfQuitting(std::function<void()> quit) {
    const auto warning = G::uiRoot->AboutToLose.GetWindow();
    Await(warning->SetUp(AboutToLoseWindow::LoseAction::Quit, std::move(quit)));
    Await(warning->Show());
  }
};

TEST_F(LevelEndTest, TheTotalCountsUpBonusByBonus) {
  using enum LevelRewardSource;
  ShowResult(true,
             {Coins(BaseAndTips, 340), Coins(ComboBonus, 120), Coins(VipRichBonus, 40), Coins(DoubleRewards, 500),
              Coins(TotalRewards, 1160)},
             {{{CurrencyType::SagaKey, 1}, SagaKey}});
  Play("expect totalText 500\nexpect totalText 1,000\nexpect totalText 1,120\nexpect totalText 1,160");
  Play("wait 2\ntap tooltipButton\nuntil \"VIP tip\"\nuntil-gone \"VIP tip\"");
}

// All that the end of a won level changes reaches the disk in one write, and its copy in one more, in the frame in
// which its window opens: the record is large late in the game, and each write of it takes a millisecond and more of
// that frame.
TEST_F(LevelEndTest, AWonLevelIsWrittenOnceAsItsWindowOpens) {
  std::vector<int64_t> writtenIn;
  KeyValueStore::beforeWrite = [&] { writtenIn.push_back(Frame::Count()); };
  G::winConditionManager->OnDebugVictory(true);
  Play("until Victory");
  KeyValueStore::beforeWrite = nullptr;
  EXPECT_EQ(std::ranges::count(writtenIn, Frame::Count()), 2);
  EXPECT_EQ(Zoq::Save()->GetString(Parameter::USERDATA_KEY), ToJson(*G::userData));
}

// A coin goal of the level's own is a share of what its customers could pay: the window states the coins that the
// level asked for, not the share.
TEST_F(LevelEndTest, TheResultStatesTheCoinGoalTheLevelWasPlayedFor) {
  Row().winCondition = {.winType = WinType::DynamicMoney, .goal = 81, .goalA = 81};
  G::sagaMapService->SetLevelDynamicTarget({}, 760);
  RestartAndBegin();
  ShowResult(true, {Coins(LevelRewardSource::TotalRewards, 800)});
  Play("expect Victory \"Earn 760 coins\"");
}

// A timed level ends when its clock runs out, whether its goal was reached or not: a won one states the time it gave,
// and only a lost one reads "Time's up!".
TEST_F(LevelEndTest, OnlyALostTimedLevelReadsTimesUp) {
  Row().winConstraints = {{WinType::TimeSpent, 90}};
  for (const bool won : {true, false}) {
    RestartAndBegin();
    Tally().FailedConstraint = WinConstraints{WinType::TimeSpent, 90};
    ShowResult(won, {Coins(LevelRewardSource::TotalRewards, 600)});
    Play(won ? "expect Victory \"Finish within 90s\"" : "expect Defeat \"Time's up!\"");
    EXPECT_EQ(Sees("\"Time's up!\""), !won);
  }
}

// The coins still wanted on the offer to continue are written as the goal is on the windows before and after it.
TEST_F(LevelEndTest, TheOfferToContinueWritesTheCoinsStillWantedAsTheGoalIsWritten) {
  Row().winCondition = {.winType = WinType::Money, .goal = 1940, .goalA = 1940};
  RestartAndBegin();
  Detach(Fail(WinType::Money));
  Play("expect NearMiss \"Coins still needed: 1,940\"");
}

// A lost coin level's tip tells of upgrading the stations only once the upgrades are open, at level 8.
TEST_F(LevelEndTest, TheTipOfALostLevelSpeaksOfUpgradesOnlyOnceTheyAreOpen) {
  ASSERT_FALSE(G::sagaMapService->IsUpgradesUnlocked());
  ShowResult(false, {Coins(LevelRewardSource::TotalRewards, 70)});
  Play("expect tooltipDesc \"Check out several guests in a row for a combo bonus!\"");
  SagaMapService& saga = *G::sagaMapService;
  for (int index = 0; !saga.IsUpgradesUnlocked() && index < 20; ++index)
    saga.CompleteLevel(saga.ConvertToLevelInfoData(index));
  Restart();
  Play("until-gone Defeat\ntap LevelIntro");
  ShowResult(false, {Coins(LevelRewardSource::TotalRewards, 70)});
  Play("expect tooltipDesc \"Check out several guests in a row for a combo, and upgrade your stations.\"");
}

// A lost coin level's tip draws the coins of the map being played, as the missed goal beside it does: gold only on the
// first map.
TEST_F(LevelEndTest, TheTipOfALostCoinLevelDrawsTheMapsOwnCoins) {
  for (const int map : {1, 2, 4}) {
    G::sagaMapService->SetSagaMapId(map);
    ShowResult(false, {Coins(LevelRewardSource::TotalRewards, 70)});
    Play("until TipMoney/Coin");
    const std::string coins = fmt::format("currency_coins_{}_2", map - 1);
    for (const char* image : {"TipMoney/Coin", "objectiveIcon"}) {
      const Ref<Sprite>& sprite = OnScreen::Find(image)->GetComponent<Image>()->sprite;
      EXPECT_EQ(sprite ? sprite->name : "", coins) << image << " on map " << map;
    }
    Restart();
    Play("until-gone Defeat\ntap LevelIntro");
  }
}

TEST_F(LevelEndTest, ALoadFromElsewhereTakesTheDefeatWindowAway) {
  ShowResult(false, {Coins(LevelRewardSource::TotalRewards, 70)});
  Play("expect totalText 70");
  Restart();
  Play("until-gone Defeat\ntap LevelIntro");
}

TEST_F(LevelEndTest, AContinueTakesAnItemBeforeGems) {
  Give(PlayerCurrency::Gems(100));
  G::playerCurrencyService->WithdrawCurrency({CurrencyType::MoreTime, Count(CurrencyType::MoreTime)});
  Give({CurrencyType::MoreTime, 1});
  const int64_t gems = Count(CurrencyType::Gems);

  for (const char* tap : {"tap buyTokens", "tap buyGems"}) {
    const auto offer = Fail(WinType::TimeSpent);
    EXPECT_TRUE(Clock().GamePaused);
    Play(tap);
    EXPECT_TRUE(Await(offer));
    EXPECT_FALSE(Clock().GamePaused);
  }
  EXPECT_EQ(Count(CurrencyType::MoreTime), 0);
  EXPECT_EQ(Count(CurrencyType::Gems), gems - 60);
  EXPECT_EQ(Clock().ExtraLevelTime, 60);
}

TEST_F(LevelEndTest, DecliningPassesTheLastChanceAndCostsALife) {
  const int64_t lives = Count(CurrencyType::Energy);
  Detach(G::winConditionManager->TryEndLevel());
  Play("tap NearMiss/closeButton\nuntil currenciesLosePop\ntap NearMiss/closeButton\nuntil retryButton");
  EXPECT_EQ(Count(CurrencyType::Energy), lives - 1);
}

TEST_F(LevelEndTest, TheQuitWarningQuitsOnceHoweverOftenItIsTapped) {
  int quits = 0;
  WarnOfQuitting([&] { ++quits; });
  const auto button = G::uiRoot->AboutToLose.GetWindow()->Owner()->GetComponentsInChildren<CustomButton>().front();
  button->onClick();
  button->onClick();
  Play("until-gone AboutToLose\nwait 1");
  EXPECT_EQ(quits, 1);
}

TEST_F(LevelEndTest, TheCurrenciesPageIsReadAfreshEachTime) {
  const auto warning = G::uiRoot->AboutToLose.GetWindow();
  WarnOfQuitting({});
  EXPECT_TRUE(Sees("AboutToLose/energyRoot"));

  Give(PlayerCurrency::InfiniteEnergy(TimeSpan::FromSeconds(600)));
  Await(warning->Hide());
  Await(warning->Show());
  EXPECT_TRUE(Sees("AboutToLose/currenciesLosePop"));
  EXPECT_FALSE(Sees("AboutToLose/energyRoot"));
}

TEST_F(LevelEndTest, TheVideoFollowsCountryTenureAndCount) {
  auto& segments = G::gameConfig->levelConfig.outOfCustomerSegments;
  G::gameConfig->levelConfig.unlockLevelShowOutOfCustomerIAPAndRV = 1;
  segments.at(1).tenures.front().rvEnabled = true;
  NearMissService& rules = *G::nearMissService;
  EXPECT_FALSE(rules.ShouldShowRV());

  G::userData->AdData.networkCountryCode = "ID";
  rules.SetOufOfCustomerConfigSegment();
  EXPECT_TRUE(rules.ShouldShowRV());
  Detach(Fail(WinType::TimeSpent));
  Play("until watchRV");
  rules.AddWatchRVCount();
  EXPECT_FALSE(rules.ShouldShowRV());

  rules.ResetRVCount();
  G::time->offsetTime += segments[1].tenures.front().maxTenureInSeconds + 1;
  EXPECT_FALSE(rules.ShouldShowRV());
}

TEST_F(LevelEndTest, LossesLowerTheRatingButNotBelowZero) {
  int64_t& rating = G::userData->Progress.DifficultyRating;
  G::levelDifficultyService->OnLevelEnded({}, false);
  EXPECT_LT(rating, 50);
  rating = 2;
  G::levelDifficultyService->OnLevelEnded({}, false);
  EXPECT_EQ(rating, 0);
}

// The victory has the heroine glad on every win, however few its stars, and the defeat has her sad; a level won by
// its goal has her glad too.
TEST_F(LevelEndTest, TheHeroineIsGladOnEveryWinAndSadOnALoss) {
  for (const int stars : {0, 1, 3}) {
    G::levelFinishedWindowFactory->OnLevelEnded({}, true, stars, {}, {}, G::levelProgress, 0, 0);
    Play("until Victory\nwait 1");
    EXPECT_TRUE(Sees("Victory/happyRig")) << stars << " stars";
    EXPECT_FALSE(Sees("sadRig")) << stars << " stars";
    Play(fmt::format("shot {}", PicturePath(fmt::format("victory_heroine_{}_stars.png", stars))));
    G::levelFinishedWindowFactory->HideLiveWindow();
    Play("until-gone Victory");
  }
  G::levelFinishedWindowFactory->OnLevelEnded({}, false, 0, {}, {}, G::levelProgress, 0, 0);
  Play("until Defeat\nwait 1");
  EXPECT_TRUE(Sees("Defeat/sadRig"));
  EXPECT_FALSE(Sees("happyRig"));
  G::levelFinishedWindowFactory->HideLiveWindow();
  Play("until-gone Defeat");

  Tally().SetBaseRewardsEarned(kGoal);
  ASSERT_TRUE(G::winConditionManager->CheckIfWinConditionComplete());
  G::winConditionManager->OnDebugVictory(true);
  Play("until Victory\nwait 2");
  EXPECT_TRUE(Sees("Victory/happyRig"));
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play(fmt::format("wait 1\nshot {}", PicturePath(fmt::format("victory_heroine_{}x{}.png", width, height))));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The figure by stars, for a screen that shows one: cheering for two or three, sad for none and standing as she is
// for any other count.
TEST_F(LevelEndTest, TheFigureByStarsCheersForTwoOrThreeAndIsSadForNone) {
  const Ref<CharacterDisplay> display =
      Spawn("<CharacterDisplay/>", G::uiRoot->parent)->GetComponent<CharacterDisplay>();
  struct Case {
    int stars;
    const char* shown;
  };
  for (const Case& row : {Case{3, "Happy"}, Case{2, "Happy"}, Case{0, "Sad"}, Case{1, "Neutral"}, Case{4, "Neutral"},
                          Case{-1, "Neutral"}}) {
    display->SetUp(row.stars);
    for (const char* figure : {"Happy", "Sad", "Neutral"}) {
      EXPECT_EQ(display->Owner()->FindDescendant(figure)->ActiveSelf(), figure == std::string(row.shown))
          << row.stars << " stars, " << figure;
    }
  }
}

// The piggy bank beside a won level's result, still short of its minimum, shows its bar and under it its "filling"
// line, each whole and apart, at both sizes.
class LevelEndPiggyTest : public GameTest, public testing::WithParamInterface<LangSupport> {};

TEST_P(LevelEndPiggyTest, AFillingPiggyShowsItsBarAndItsLineApart) {
  EnterLevel(40);
  Play("wait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  G::levelFinishedWindowFactory->OnLevelEnded({}, true, 1, {}, {}, G::levelProgress, 0, 0);
  Play("until Victory\nuntil openPiggyBankButton\nwait 4");
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    const std::string where = fmt::format("{} at {}x{}", EnumName(GetParam()), width, height);
    Play(fmt::format("shot {}", PicturePath(fmt::format("piggy_{}_{}.png", EnumName(GetParam()), width))));
    ASSERT_TRUE(Sees("canNotCollectContainer")) << where;
    const auto bar = OnScreen::RectOf(OnScreen::Find("progressBarContainer"));
    const auto line = OnScreen::RectOf(OnScreen::Find("canNotCollectContainer"));
    ASSERT_TRUE(bar && line) << where;
    // Apart by a few pixels even on the small screen, where the whole widget is drawn at about half size.
    EXPECT_GE(bar->min.y - line->max.y, 3) << where;
    EXPECT_TRUE(SeesWhole("canNotCollectContainer")) << where;
  }
}
INSTANTIATE_TEST_SUITE_P(Languages, LevelEndPiggyTest,
                         testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA));

// A hard level's tag leans in the corner of its result, clear of the first goal's icon in every language, the French
// "not enough coins" being the longest of those lines.
class HardLevelTagTest : public GameTest, public testing::WithParamInterface<LangSupport> {};

TEST_P(HardLevelTagTest, TheTagOfAHardLevelKeepsClearOfTheFirstGoal) {
  Screen::Resize(1218, 562);
  EnterLevel(220);
  Play("wait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  G::levelFinishedWindowFactory->OnLevelEnded(G::sagaMapService->GetMaxCompletedLevel(), false, 0, {}, {},
                                              G::levelProgress, 0, 0);
  Play("until Defeat\nwait 3");
  Play(fmt::format("shot {}", PicturePath(fmt::format("hard_level_{}.png", EnumName(GetParam())))));
  const auto tag = OnScreen::RectOf(OnScreen::Find("hardLevelBanner"));
  const auto icon = OnScreen::RectOf(OnScreen::Find("Defeat/goalItems/image"));
  ASSERT_TRUE(tag && icon);
  EXPECT_LT(tag->max.x, icon->min.x) << "the tag ends at " << tag->max.x << ", the icon starts at " << icon->min.x;
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

INSTANTIATE_TEST_SUITE_P(Languages, HardLevelTagTest,
                         testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

}  // namespace
