// The lottery wheel: the outcome decided before the spin and paid when it is booked, free spins that do not add up,
// the guaranteed track and its cycle, the slices' sizes, and a spin played through the window.
#include "events/lottery_wheel/lottery_wheel_service.h"

#include <gmock/gmock.h>

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "events/lottery_wheel/guaranteed_reward_view.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "events/lottery_wheel/lottery_wheel_window.h"
#include "events/lottery_wheel/wheel_slice.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"

namespace {

class LotteryWheelTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 40\nuntil playButton"); }

  static LotteryWheelService& Wheel() { return *G::lotteryWheelService; }
  static LotteryWheelData& Data() { return G::userData->LotteryWheelData; }
  static DBWrapper& Db() { return *G::dbService->db; }
  static int64_t Gems() { return G::playerCurrencyService->GetCount(CurrencyType::Gems); }
  static PlayerCurrencyContainer GemsReward(int count) { return {.Items = {PlayerCurrency::Gems(count)}}; }

  // Two layouts of three slices; each reward is gems, as many as ten times its place, so a payment names its slice.
  static void SmallWheel(std::vector<int32_t> tiers = {5, 10, 20}) {
    Db().lotteryWheelRewardDBs.clear();
    const WheelRarity rarities[] = {WheelRarity::Common, WheelRarity::Rare, WheelRarity::Legendary,
                                    WheelRarity::Common, WheelRarity::Rare, WheelRarity::Epic};
    for (int i = 0; i < 6; ++i)
      Db().lotteryWheelRewardDBs.push_back({.id = i, .rarity = rarities[i], .reward = GemsReward(10 * (i + 1))});
    Db().lotteryWheelLayoutDBs = {{.layoutId = 0, .rewardIds = {0, 1, 2}}, {.layoutId = 1, .rewardIds = {3, 4, 5}}};
    Db().lotteryWheelRarityDBs = {{WheelRarity::Rare, 5, 1}, {WheelRarity::Common, 10, 2}};
    Db().lotteryWheelSpinDBs = {{.layoutId = 1, .rewardIndex = 2},
                                {.layoutId = -1, .rewardIndex = -1, .nearMiss = true}};
    auto& settings = Db().lotteryWheelGeneralDB;
    settings.freeSpinHours = 8;
    settings.guaranteedRewardTime = 72;
    settings.guaranteedTiers = std::move(tiers);
    settings.guaranteedRewards.clear();
    for (size_t i = 0; i < settings.guaranteedTiers.size(); ++i)
      settings.guaranteedRewards.push_back(GemsReward(1000 * (i + 1)));
    Data() = {};
    Wheel().OnPlayerDataLoaded();
  }
  static void Spin(LotteryWheelService::SpinType type = LotteryWheelService::SpinType::Paid) {
    Wheel().GetOrCreateLotteryWheelEntry();
    Wheel().SpinLotteryWheel(nullptr, type);
  }
};

TEST_F(LotteryWheelTest, ANewSaveHasAFreeSpinAndAResetIdleCycle) {
  SmallWheel();
  EXPECT_TRUE(Wheel().HaveFreeSpin());
  EXPECT_EQ(Data().GuaranteedRepeats, 1);
  EXPECT_EQ(Data().GuaranteedStartDate, 0);
}

TEST_F(LotteryWheelTest, AFreeSpinComesBackAfterItsHoursAndFreeSpinsDoNotAddUp) {
  SmallWheel();
  Spin(LotteryWheelService::SpinType::Free);
  EXPECT_FALSE(Wheel().HaveFreeSpin());
  const DateTime next = Wheel().GetNextFreeSpinTime();
  EXPECT_NEAR((next - G::time->NowDateTime()).TotalHours(), 8, 0.01);
  WallClock::Skip(TimeSpan::FromHours(7.9));
  EXPECT_FALSE(Wheel().HaveFreeSpin());
  WallClock::Skip(TimeSpan::FromHours(30));
  Wheel().CheckFreeSpin();
  EXPECT_EQ(Data().LastFreeSpinTime, 0);
  Spin(LotteryWheelService::SpinType::Free);
  EXPECT_FALSE(Wheel().HaveFreeSpin()) << "a day away still gives one free spin";
}

TEST_F(LotteryWheelTest, TheScriptDecidesTheFirstSpinsAsItStandsAndThenTheBagOfRarities) {
  SmallWheel();
  LotteryWheelEntry first = Wheel().GetOrCreateLotteryWheelEntry();
  EXPECT_EQ(std::pair(first.LayoutIndex, first.VictoryIndex), std::pair(1, 2));
  EXPECT_EQ(Wheel().GetOrCreateLotteryWheelEntry().VictoryIndex, 2) << "the saved outcome stands until it is spun";
  const int64_t gems = Gems();
  Wheel().SpinLotteryWheel(nullptr, LotteryWheelService::SpinType::Paid);
  EXPECT_EQ(Gems(), gems + 60) << "the scripted slice is the one paid";
  EXPECT_EQ(Data().Entry.LayoutIndex, LotteryWheelEntry::None);
  EXPECT_TRUE(Data().RewardSequence.empty()) << "a scripted spin takes nothing from the bag";

  // The row of -1s is left to chance; the bag's first draw is the first rarity put in it.
  const LotteryWheelEntry second = Wheel().GetOrCreateLotteryWheelEntry();
  EXPECT_EQ(Data().RewardSequence.size(), 2u);
  const auto& layout = Db().lotteryWheelLayoutDBs.at(second.LayoutIndex);
  EXPECT_EQ(Db().lotteryWheelRewardDBs.at(layout.rewardIds.at(second.VictoryIndex)).rarity, WheelRarity::Rare);
}

TEST_F(LotteryWheelTest, ARarityThatNoLayoutHoldsFallsBackToAnySliceOfTheLastLayoutDrawn) {
  SmallWheel();
  Db().lotteryWheelSpinDBs.clear();
  Data().RewardSequence = {static_cast<int32_t>(WheelRarity::Uncommon)};
  const LotteryWheelEntry entry = Wheel().CreateLotteryWheelEntry();
  EXPECT_GE(entry.VictoryIndex, 0);
  EXPECT_LT(entry.VictoryIndex, 3);
}

TEST_F(LotteryWheelTest, ASavedEntryThatNamesNoLayoutIsDecidedAfreshAfterAReload) {
  SmallWheel();
  Db().lotteryWheelSpinDBs = {{.layoutId = 1, .rewardIndex = 1}};
  const std::string saved = ToJson(Data());
  const LotteryWheelData reloaded = *FromJson<LotteryWheelData>(saved);
  EXPECT_EQ(reloaded.Entry.LayoutIndex, LotteryWheelEntry::None);
  Data() = reloaded;
  EXPECT_EQ(Wheel().GetOrCreateLotteryWheelEntry().LayoutIndex, 1) << "the script, not layout 0 slice 0";
  // A save from before the entry had a way to say none holds no key for it, and reads the same.
  const LotteryWheelData old = *FromJson<LotteryWheelData>(R"({"SpinIndex": 3})");
  EXPECT_EQ(old.Entry.LayoutIndex, LotteryWheelEntry::None);
}

TEST_F(LotteryWheelTest, TheNextTierIsTheOneTheSpinsHeadFor) {
  SmallWheel();
  // spins, next tier
  for (const auto& [spins, tier] :
       std::vector<std::pair<int, int>>{{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 0}}) {
    Data().GuaranteedSpins = spins;
    EXPECT_EQ(Wheel().GetNextGuaranteedRewardIndex(), tier) << spins << " spins";
  }
}

TEST_F(LotteryWheelTest, ATierIsPaidWithTheSpinThatReachesItAndTheLastStartsTheCountAgain) {
  SmallWheel({2, 3});
  Db().lotteryWheelSpinDBs.clear();
  const int64_t start = Gems();
  Spin();
  const int64_t afterOne = Gems();
  Spin();
  EXPECT_GE(Gems() - afterOne, 1000) << "the first tier is paid at the booking, before any animation";
  EXPECT_TRUE(G::currencyTweens->IsInSequence(CurrencyType::Gems).has_value()) << "the counters wait for the window";
  Spin();
  EXPECT_EQ(Data().GuaranteedSpins, 0);
  EXPECT_NE(Data().GuaranteedStartDate, 0) << "the cycle's end stays";
  EXPECT_GE(Gems() - start, 3000);
}

TEST_F(LotteryWheelTest, AnEndedCycleResetsAndOnlyACycleWithSpinsCountsAsFailed) {
  SmallWheel();
  Spin();
  EXPECT_EQ(Data().GuaranteedSpins, 1);
  WallClock::Skip(TimeSpan::FromHours(73));
  Wheel().CheckGuaranteedRewardExpired();
  EXPECT_EQ(std::tuple(Data().GuaranteedSpins, Data().GuaranteedStartDate, Data().GuaranteedRepeats),
            std::tuple(0, 0, 1));
}

TEST_F(LotteryWheelTest, EverySliceGetsATenthAndTheRestGoesByWeight) {
  SmallWheel();
  Db().lotteryWheelRarityDBs = {{WheelRarity::Common, 1, 1}, {WheelRarity::Rare, 8, 1}, {WheelRarity::Epic, 10, 1}};
  const auto sizes = [](std::vector<WheelRarity> rarities) {
    std::vector<SliceData> slices;
    for (WheelRarity rarity : rarities) slices.push_back({.Rarity = rarity});
    LotteryWheelHandler::SetSliceSizes(slices);
    std::vector<float> fills;
    for (const SliceData& slice : slices) fills.push_back(slice.Fill);
    return fills;
  };
  using testing::FloatNear;
  using enum WheelRarity;
  EXPECT_THAT(sizes({Common, Common, Rare}),
              testing::ElementsAre(FloatNear(0.1f, 1e-5), FloatNear(0.1f, 1e-5), FloatNear(0.8f, 1e-5)));
  const float heavy = 0.7f / 3;
  EXPECT_THAT(sizes({Epic, Epic, Epic, Common, Common, Common}),
              testing::ElementsAre(FloatNear(heavy, 1e-5), FloatNear(heavy, 1e-5), FloatNear(heavy, 1e-5),
                                   FloatNear(0.1f, 1e-5), FloatNear(0.1f, 1e-5), FloatNear(0.1f, 1e-5)));
}

TEST_F(LotteryWheelTest, TheTrackFillsAThirdForEachTier) {
  const std::vector<int32_t> tiers{5, 10, 20};
  for (const auto& [spins, fill] :
       std::vector<std::pair<int, float>>{{0, 0}, {5, 1.0f / 3}, {7, 7.0f / 15}, {20, 1}, {21, 0}}) {
    EXPECT_NEAR(LotteryWheelWindow::GetGuaranteedProgressFill(spins, tiers), fill, 1e-5) << spins;
  }
}

TEST_F(LotteryWheelTest, TheThirdAdvertSpinsAndAnotherKindOfAdvertCountsForNothing) {
  SmallWheel();
  Db().lotteryWheelGeneralDB.adsRequired = 3;
  G::lotteryWheelHandler->OnRewardedAdCompleted(RewardedAdType::FreeGems);
  EXPECT_EQ(Data().AdProgress, 0);
  G::lotteryWheelHandler->OnRewardedAdCompleted(RewardedAdType::LotteryWheel);
  G::lotteryWheelHandler->OnRewardedAdCompleted(RewardedAdType::LotteryWheel);
  EXPECT_EQ(std::pair(Data().AdProgress, Data().SpinIndex), std::pair(2, 0));
  Wheel().GetOrCreateLotteryWheelEntry();
  G::lotteryWheelHandler->OnRewardedAdCompleted(RewardedAdType::LotteryWheel);
  EXPECT_EQ(std::tuple(Data().AdProgress, Data().SpinIndex, Data().spinRVCount), std::tuple(0, 1, 1));
}

// Through the window: the free spin stops on the slice that was paid, the counters wait for the claim, and the paid
// button and a countdown take the free one's place, also after a restart.
TEST_F(LotteryWheelTest, AFreeSpinInTheWindowLandsOnThePaidSliceAndThePaidButtonTakesOver) {
  Db().lotteryWheelSpinDBs = {{.layoutId = 0, .rewardIndex = 4}};  // Gems, which the test can count.
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1");
  EXPECT_TRUE(SeesWhole("LotteryWheel/gemsText")) << "the window's own balance shows, though it hides the lobby's";
  const LotteryWheelEntry entry = Data().Entry;
  const auto layout = Db().lotteryWheelLayoutDBs.at(entry.LayoutIndex);
  const auto& reward = Db().lotteryWheelRewardDBs.at(layout.rewardIds.at(entry.VictoryIndex)).reward;
  ASSERT_FALSE(reward.Items.empty());
  const PlayerCurrency won = reward.Items.front();
  const int64_t before = G::playerCurrencyService->GetCount(won.type, 0, won.id);
  Play("tap LotteryWheel/freeSpinButton\nwait 1");
  EXPECT_EQ(G::playerCurrencyService->GetCount(won.type, 0, won.id), before + won.count)
      << "paid as the spin is booked";
  // Where the wheel comes to rest, the middle of the paid slice stands within its half-width of the pointer above.
  const auto window = G::uiRoot->LotteryWheel.IfOpen()->Owner();
  const auto spinner = window->FindDescendant("Spinner");
  const auto slice = spinner->GetComponentsInChildren<WheelSlice>(true).at(entry.VictoryIndex);
  const auto degreesFromUp = [&] {
    const Vec3 off = slice->RewardPosition->Position() - spinner->Position();
    return std::abs(std::remainder(glm::degrees(std::atan2(off.x, off.y)), 360.0f));
  };
  const float atRest = degreesFromUp();
  for (int frame = 0; frame < 100 && std::abs(degreesFromUp() - atRest) < 1e-3f; ++frame) Play("wait 0.1");
  for (float last = atRest; std::abs(degreesFromUp() - last) > 1e-3f;) {
    last = degreesFromUp();
    Play("wait 0.2");
  }
  EXPECT_LT(degreesFromUp(), slice->SliceSize / 2) << "the wheel stops on the slice that was paid";
  Play("wait 12\nuntil LotteryWheel/paidSpinButton");
  EXPECT_FALSE(G::currencyTweens->IsInSequence(won.type).has_value()) << "the claim lets the counters go";
  KillAndBoot();
  Play("until playButton\ntap lotteryWheelBadge\nuntil LotteryWheel/paidSpinButton\nwait 1");
  EXPECT_FALSE(Sees("LotteryWheel/freeSpinButton"));
  const std::string countdown = Zoq::Copy()->GetCopy("Popup_Wheel_Spin_Button_Next_Spin");
  const auto nextSpin = G::uiRoot->LotteryWheel.IfOpen()->Owner()->FindDescendant("nextSpinText");
  ASSERT_TRUE(nextSpin);
  EXPECT_TRUE(nextSpin->GetComponent<Text>()->GetText().starts_with(countdown.substr(0, countdown.find("{0}"))))
      << nextSpin->GetComponent<Text>()->GetText();
}

// A watched wheel advert that reaches the advert limit greys the button and counts down to the end of its cooldown at
// once, rather than leaving a button that looks ready and does nothing.
TEST_F(LotteryWheelTest, AnAdvertThatReachesTheLimitGreysTheButtonAndCountsDown) {
  Data().LastFreeSpinTime = G::time->NowUnixTimeStamp();  // The free spin is used: the advert button shows.
  G::gameConfig->adsConfig.rv.spinwheelLimit = 1;
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/adSpinButton\nwait 1");
  const auto window = G::uiRoot->LotteryWheel.IfOpen()->Owner();
  EXPECT_FALSE(Sees("LotteryWheel/rootAdCooldownTimer"));
  Play("tap LotteryWheel/adSpinButton\nuntil advertClose\nwait 8\ntap advertClose\nuntil-gone advertClose\nwait 1.5");
  ASSERT_EQ(Data().AdProgress, 1);
  const std::string blocked = Zoq::Copy()->GetCopy("Popup_Wheel_Spin_Button_Watch_Ad");
  EXPECT_EQ(window->FindDescendant("adButtonText")->GetComponent<Text>()->GetText(),
            Replace(Replace(blocked, "{0}", "1"), "{1}", std::to_string(Wheel().GetAdsRequired())));
  EXPECT_TRUE(window->FindDescendant("adInactiveBg")->ActiveInHierarchy());
  EXPECT_FALSE(window->FindDescendant("adActiveBg")->ActiveInHierarchy());
  EXPECT_TRUE(Sees("LotteryWheel/rootAdCooldownTimer"));
}

// An item part won on the wheel is shown by the parts' window, and then the counters go, as after any other reward.
TEST_F(LotteryWheelTest, AnItemPartWonOnTheWheelLetsTheCountersGoOnceItsWindowHasShownIt) {
  Db().lotteryWheelSpinDBs = {{.layoutId = 0, .rewardIndex = 4}};
  const int slice = Db().lotteryWheelLayoutDBs.at(0).rewardIds.at(4);
  Db().lotteryWheelRewardDBs.at(slice).reward = {.Type = PlayerCurrencyContainer::ContainerType::ItemPart,
                                                 .Items = {PlayerCurrency::ItemPart(1, CurrencyType::BoostCoins)}};
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1\ntap LotteryWheel/freeSpinButton\nwait 1");
  EXPECT_TRUE(G::currencyTweens->IsInSequence(CurrencyType::ItemPart).has_value()) << "held while the wheel turns";
  Play("until ItemPartCompletedWindow/skipButton\nwait 2\ntap ItemPartCompletedWindow/skipButton");
  Play("tap ItemPartCompletedWindow/closeButton");
  Play("until-gone ItemPartCompletedWindow\nuntil LotteryWheel/paidSpinButton\nwait 2");
  EXPECT_FALSE(G::currencyTweens->IsInSequence(CurrencyType::ItemPart).has_value()) << "the claim lets the counters go";
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::ItemPart, static_cast<int>(CurrencyType::BoostCoins)), 1);
}

// A cycle that ends while the window is closed shows as ended when it opens again without a spin: its count starts
// again and every tier's box is back on the track.
TEST_F(LotteryWheelTest, AWindowOpenedAgainAfterItsCycleEndedShowsTheNewCycle) {
  const auto& settings = Db().lotteryWheelGeneralDB;
  Data().GuaranteedSpins = settings.guaranteedTiers.at(0);
  Data().GuaranteedStartDate = G::time->NowUnixTimeStamp();
  const auto progress = [] {
    return G::uiRoot->LotteryWheel.IfOpen()->Owner()->FindDescendant("progressText")->GetComponent<Text>()->GetText();
  };
  const auto tiersShown = [] {
    int shown = 0;
    for (const auto& tier :
         G::uiRoot->LotteryWheel.IfOpen()->Owner()->GetComponentsInChildren<GuaranteedRewardView>(true))
      shown += tier->Owner()->ActiveInHierarchy();
    return shown;
  };
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1");
  EXPECT_EQ(progress(), fmt::format("{}/{}", settings.guaranteedTiers.at(0), settings.guaranteedTiers.back()));
  EXPECT_EQ(tiersShown(), std::ssize(settings.guaranteedTiers) - 1) << "the first tier was paid";

  Play("tap LotteryWheel/closeButton\nuntil-gone LotteryWheel");
  // The cycle ends while the window is closed.
  Data().GuaranteedStartDate -= (settings.guaranteedRewardTime + 1) * 3600;
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1");
  EXPECT_EQ(progress(), fmt::format("0/{}", settings.guaranteedTiers.back()));
  EXPECT_EQ(tiersShown(), std::ssize(settings.guaranteedTiers));
}

// The bonus track counts down to the end of a running cycle, in every opening; with no cycle running there is no end to
// count down to, so neither its label nor a blank countdown shows.
TEST_F(LotteryWheelTest, TheTrackCountsDownOnlyToTheEndOfARunningCycle) {
  // The area holds its label and, last, the countdown.
  const auto countdown = [] {
    const auto area = G::uiRoot->LotteryWheel.IfOpen()->Owner()->FindDescendant("guaranteedResetArea");
    return std::string(area->GetComponentsInChildren<Text>().back()->GetText());
  };
  // The window is opened again straight after its closing, as a player does.
  Data().GuaranteedStartDate = 0;
  for (int opening = 0; opening < 2; ++opening) {
    Play("tap lotteryWheelBadge\nwait 3");
    EXPECT_FALSE(Sees("LotteryWheel/guaranteedResetArea")) << "opening " << opening;
    Play("tap LotteryWheel/closeButton\nwait 2");
  }
  Data().GuaranteedStartDate = G::time->NowUnixTimeStamp();
  for (int opening = 0; opening < 2; ++opening) {
    Play("tap lotteryWheelBadge\nwait 3");
    EXPECT_TRUE(Sees("LotteryWheel/guaranteedResetArea")) << "opening " << opening;
    EXPECT_FALSE(countdown().empty()) << "opening " << opening;
    Play("tap LotteryWheel/closeButton\nwait 2");
  }
}

// A box's list of what it holds hides itself a moment after a tap; closing the wheel meanwhile takes the list with it,
// and its timer must not reach for it afterwards.
TEST_F(LotteryWheelTest, ClosingTheWheelUnderABoxsOpenListLeavesNothingToHide) {
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1\ntap LotteryWheel/freeSpinButton");
  Play("until cardsCollectButton\nwait 4\ntap cardsCollectButton\nuntil LotteryWheel/paidSpinButton\nwait 2");
  Play("tap WheelBoxTooltip/TapArea\nwait 0.3\ntap LotteryWheel/closeButton\nuntil-gone LotteryWheel\nwait 3");
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/paidSpinButton\ntap WheelBoxTooltip/TapArea\nwait 0.3");
  Play("tap LotteryWheel/closeButton\ntap lotteryWheelBadge\nuntil LotteryWheel/paidSpinButton\nwait 3");
}

// The spin that reaches the first tier flies its box to the tier's box over the claim clip; the tier is paid and leaves
// the track, also when the window opens again, while the tiers still ahead stay.
TEST_F(LotteryWheelTest, AReachedTiersBoxFliesOverItsClaimClipAndLeavesTheTrack) {
  Db().lotteryWheelSpinDBs = {{.layoutId = 0, .rewardIndex = 0}};
  Data().GuaranteedSpins = Db().lotteryWheelGeneralDB.guaranteedTiers.at(0) - 1;
  Data().GuaranteedStartDate = G::time->NowUnixTimeStamp();
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1");
  const auto tiers = [] {
    return G::uiRoot->LotteryWheel.IfOpen()->Owner()->GetComponentsInChildren<GuaranteedRewardView>(true);
  };
  const auto shown = [](const Ref<GuaranteedRewardView>& tier) { return tier->Owner()->ActiveInHierarchy(); };
  ASSERT_EQ(tiers().size(), 3u);
  EXPECT_GT(tiers().front()->GetClipLenght("GuaranteedBoxClaim"), WheelVisualSettings{}.BoxMoveDelay)
      << "the box flies while the clip plays";
  for (const auto& tier : tiers()) EXPECT_TRUE(shown(tier));

  Play("tap LotteryWheel/freeSpinButton\nuntil claimGuaranteedBox\nwait 1\ntap claimGuaranteedBox");
  Play("until LotteryWheel/paidSpinButton\nwait 1");
  EXPECT_FALSE(shown(tiers().at(0)));
  EXPECT_TRUE(shown(tiers().at(1)));
  Play(
      "tap LotteryWheel/closeButton\nuntil-gone LotteryWheel\ntap lotteryWheelBadge\nuntil "
      "LotteryWheel/paidSpinButton\nwait 1");
  EXPECT_FALSE(shown(tiers().at(0))) << "also when the window opens again";
  EXPECT_TRUE(shown(tiers().at(2)));
}

// A spin that reaches a tier pays the slice and the tier as it is booked, while the counters wait; a game killed while
// the wheel still turns has both on disk, and pays neither again once it is back.
TEST_F(LotteryWheelTest, AGameKilledMidSpinKeepsTheBookedSliceAndTierAndPaysThemOnce) {
  // Coins, so that the gems the test counts come from the tier alone.
  Db().lotteryWheelSpinDBs = {{.layoutId = 0, .rewardIndex = 0}};
  // Copies: the restart reads the tables again.
  const int tier = Db().lotteryWheelGeneralDB.guaranteedTiers.at(0);
  const PlayerCurrencyContainer tierReward = Db().lotteryWheelGeneralDB.guaranteedRewards.at(0);
  Data().GuaranteedSpins = tier - 1;
  Data().GuaranteedStartDate = G::time->NowUnixTimeStamp();
  int64_t tierGems = 0, tierCoins = 0;
  for (const PlayerCurrency& item : tierReward.Items) {
    if (item.type == CurrencyType::Gems) tierGems += item.count;
    if (item.type == CurrencyType::Coins) tierCoins += item.count;
  }
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1");
  const auto layout = Db().lotteryWheelLayoutDBs.at(Data().Entry.LayoutIndex);
  const auto& slice = Db().lotteryWheelRewardDBs.at(layout.rewardIds.at(Data().Entry.VictoryIndex)).reward;
  ASSERT_EQ(slice.Items.at(0).type, CurrencyType::Coins);
  const int64_t before = Gems(), coins = G::playerCurrencyService->GetCount(CurrencyType::Coins);
  const int64_t booked = before + tierGems, bookedCoins = coins + slice.Items.at(0).count + tierCoins;
  Play("tap LotteryWheel/freeSpinButton\nwait 1");
  ASSERT_EQ(Gems(), booked);
  EXPECT_EQ(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value(), before)
      << "the counter waits for the slice and the tier while the wheel turns";

  KillAndBoot();
  EXPECT_EQ(Gems(), booked);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins), bookedCoins);
  EXPECT_EQ(Data().GuaranteedSpins, tier);
  Play("until playButton\ntap lotteryWheelBadge\nuntil LotteryWheel/paidSpinButton\nwait 3");
  EXPECT_EQ(Gems(), booked) << "nothing is paid twice";
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins), bookedCoins);
}

class LotteryWheelUnlockTest : public GameTest {
 protected:
  void Leave() {
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
};

// The wheel comes with its unlock level itself: the player whose next level is that one has it, and one before does
// not.
TEST_F(LotteryWheelUnlockTest, TheWheelUnlocksAtItsUnlockLevel) {
  Play("start-at 40\nuntil playButton");
  const int unlockLevel = G::dbService->db->lotteryWheelGeneralDB.unlockLevel;
  Leave();
  for (const auto& [level, unlocked] : {std::pair(unlockLevel - 1, false), std::pair(unlockLevel, true)}) {
    Play(fmt::format("start-at {}\nuntil playButton\nwait 2", level));
    EXPECT_EQ(G::lotteryWheelService->IsLotteryWheelUnlocked(), unlocked) << level;
    EXPECT_EQ(Sees("wheelBadge"), unlocked) << level;
    Leave();
  }
}

}  // namespace
