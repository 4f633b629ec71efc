// The race windows that no claim opens: the dollar dash's own reward windows and tier widget, and the special-event
// spa rush's badge, window and teaser; and the buff's panel on the result screen. With SPA_TEST_PICTURES naming a
// folder each is pictured there at 2436 x 1125, 1920 x 1080 and 1024 x 768, in English, French and Japanese.
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_container.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/dollar_dash/dollar_dash_popup.h"
#include "events/dollar_dash/dollar_dash_prize_popup.h"
#include "events/dollar_dash/dollar_dash_reward_item.h"
#include "events/score_races/race_window_test.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/spa_rush/spa_rush_popup.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"
#include "ui/lobby/spa_rush/spa_rush_badge_view.h"
#include "ui/lobby/spa_rush/spa_rush_teaser_window.h"
#include "ui/lobby/spa_rush/spa_rush_window.h"
#include "ui/prelevel/prelevel_view_data.h"
#include "ui/widgets/reward_tooltip_view.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

std::vector<SpaRushRewards> Tiers(std::initializer_list<int64_t> goals) {
  std::vector<SpaRushRewards> tiers;
  for (const int64_t goal : goals) tiers.push_back({.Points = goal, .Rewards = {}});
  return tiers;
}

// The share of the ladder climbed: whole tiers below the current one, and the current one's part of its own span.
TEST(SpaRushWindowProgress, EachTierIsAnEqualShareAndTheCurrentOneCountsItsPart) {
  struct Case {
    int32_t tier;
    int64_t points;
    float progress;
    bool completed;
  } cases[] = {
      {1, 200, 0.5f, false},         // 1/3 + (100 of 200)/3
      {2, 600, 1.0f, true},          // the last goal reached
      {2, 700, 1 + 1.0f / 9, true},  // past the last goal, unclamped
      {3, 0, 1.0f, true},            // every tier done, whatever the points
      {0, 50, 0.5f / 3, false},
  };
  for (const Case& c : cases) {
    bool completed = false;
    const float progress = SpaRushWindow::ProgressOf(
        {.CurrentTier = c.tier, .Points = c.points, .Rewards = Tiers({100, 300, 600})}, &completed);
    EXPECT_NEAR(progress, c.progress, 1e-5) << "tier " << c.tier << ", " << c.points << " points";
    EXPECT_EQ(completed, c.completed) << "tier " << c.tier << ", " << c.points << " points";
  }
}

class RaceWindowsTest : public RaceWindowTest {
 protected:
  void SetUp() override { StartInLobby(70); }

  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  static void StartDollarDash() {
    Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CashFrenzy, kDay, "theme1", 0));
    Await(G::DollarDashManager->CheckSchedule());
  }
  static void StartSpaRush() {
    Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CustomerFrenzy, kDay, "theme1", 0));
    Await(G::loSpaRushManager->CheckSchedule());
  }
  static void StartWinStreaks() {
    Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreak, kDay, "theme1", 0));
    Await(G::loWinStreakManager->CheckSchedule());
    Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreakBuff, kDay, "theme1", 0));
    Await(G::loWinStreakBuffManager->CheckSchedule());
  }
};

TEST_P(RaceWindowsTest, TheDollarDashPrizeWindowsShowWhatWasGrantedAndCloseTheDashWithThem) {
  StartDollarDash();
  ASSERT_TRUE(G::DollarDashManager->isEventAvailable);
  G::uiRoot->ShowDollarDashPopup(DollarDashReason::Manual);
  Play("until DollarDashPopup\nwait 2");
  const int64_t gems = Count(CurrencyType::Gems);

  Detach(G::uiRoot->ShowDollarDashGenericRewardWindow(
      {PlayerCurrency::Gems(50), PlayerCurrency::Coins(500), {CurrencyType::InfiniteEnergy, 900}}, 3));
  Play("until DollarDashGenericRewardWindow\nwait 3");
  HidesTheWindowBehind("DollarDashGenericRewardWindow");
  EXPECT_TRUE(Sees("\"Congratulations!\"") || GetParam() != LangSupport::EN);
  const auto generic = G::uiRoot->dollarDashGenericRewardPopup.IfOpen();
  ASSERT_TRUE(generic);
  Pictured("dollar_dash_generic_reward");
  Play("tap racePrizeContinue\nuntil-gone DollarDashGenericRewardWindow\nuntil-gone DollarDashPopup");
  EXPECT_EQ(Count(CurrencyType::Gems), gems) << "the window only shows what was granted";

  Detach(G::uiRoot->ShowDollarDashRewardWindow({PlayerCurrency::Gems(100), {CurrencyType::BoostStationSpeed, 1}}));
  Play("until DollarDashRewardWindow\nwait 1\ntap racePrizeClaim\nwait 3");
  HidesTheWindowBehind("DollarDashRewardWindow");
  EXPECT_FALSE(Sees("racePrizeClaim")) << "an opened prize has nothing more to open";
  Pictured("dollar_dash_reward");
  Play("tap racePrizeContinue\nuntil-gone DollarDashRewardWindow");

  Detach(G::uiRoot->ShowDollarDashRewardClaimWindow({PlayerCurrency::Gems(60)}));
  Play("until DollarDashRewardClaimWindow\nwait 2");
  HidesTheWindowBehind("DollarDashRewardClaimWindow");
  EXPECT_FALSE(Sees("DollarDashRewardClaimWindow/gift")) << "the dollar dash's claim shows no box";
  Pictured("dollar_dash_reward_claim");
  Play("tap raceClaimButton\nuntil-gone DollarDashRewardClaimWindow");
  EXPECT_EQ(Count(CurrencyType::Gems), gems);
}

// The rows are built with the highest tier first, and the ladder still reads from the first tier up, left to right.
TEST_P(RaceWindowsTest, TheDollarDashLadderRunsFromTheFirstTierOnTheLeft) {
  StartDollarDash();
  G::uiRoot->ShowDollarDashPopup(DollarDashReason::Manual);
  Play("until DollarDashPopup\nwait 2");
  const auto popup = G::uiRoot->dollarDashPopup.IfOpen();
  ASSERT_TRUE(popup);
  const auto rows = popup->Owner()->GetComponentsInChildren<RaceRewardRow>();
  ASSERT_GE(rows.size(), 2u);
  for (size_t higher = 0; higher + 1 < rows.size(); ++higher) {
    EXPECT_GT(ScreenSpace::RectOf(rows[higher]->Owner()).Center().x,
              ScreenSpace::RectOf(rows[higher + 1]->Owner()).Center().x)
        << "the tier built " << higher << "th stands right of the one below it";
  }
}

// The ladder is a scrolling list, which shows nothing outside itself, and a tier's tooltip stands over its prize: a tap
// on a gift of several rewards shows the whole tooltip above that gift, however often it is opened.
TEST_P(RaceWindowsTest, ATapOnASpaRushGiftShowsItsWholeTooltipOverIt) {
  StartSpaRush();
  Detach(G::uiRoot->ShowLOSpaRushPopup(false));
  Play("until SpaRushPopup\nwait 2");
  const auto popup = G::uiRoot->LOSpaRushPopup.IfOpen();
  ASSERT_TRUE(popup);
  for (const char* tier : {"Prize#3", "Prize#1", "Prize#3"}) {
    SCOPED_TRACE(tier);
    Play(fmt::format("tap SpaRushPopup/{}\nwait 1", tier));
    const auto gift = OnScreen::RectOf(OnScreen::Find(fmt::format("SpaRushPopup/{}", tier)));
    Ref<SceneObject> shown;
    for (const auto& tooltip : popup->Owner()->GetComponentsInChildren<RewardTooltipView>()) {
      if (OnScreen::RectOf(tooltip->Owner())) shown = tooltip->Owner();
    }
    ASSERT_TRUE(gift && shown) << "no tooltip is on the screen";
    EXPECT_TRUE(SeesWhole(shown));
    const Rect bubble = ScreenSpace::RectOf(shown);
    EXPECT_TRUE(gift->min.x < bubble.Center().x && bubble.Center().x < gift->max.x) << "the tooltip is beside its gift";
    EXPECT_GE(bubble.min.y + 1, gift->max.y) << "the tooltip is not above its gift";
    Play("wait 4");
  }
  Pictured("spa_rush_tier_tooltip");
  Play("tap SpaRushPopup/buttonClose\nuntil-gone SpaRushPopup");
}

TEST_P(RaceWindowsTest, ADollarDashTierOfSeveralRewardsIsAGiftBoxWithItsTooltip) {
  StartDollarDash();
  G::uiRoot->ShowDollarDashPopup(DollarDashReason::Manual);
  Play("until DollarDashPopup\nwait 2");
  const auto popup = G::uiRoot->dollarDashPopup.IfOpen();
  ASSERT_TRUE(popup);
  const auto single = G::asset->GetClonePrefab<DollarDashRewardItem>("DollarDashRewardItem", popup->Owner(), "prefab");
  const auto box = G::asset->GetClonePrefab<DollarDashRewardItem>("DollarDashRewardItem", popup->Owner(), "prefab");
  ASSERT_TRUE(single && box);
  single->Owner()->SetLocalPosition(Vec3(-1100, -100, 0));  // Beside the window, where the pictures show it whole.
  box->Owner()->SetLocalPosition(Vec3(1100, -100, 0));
  single->Setup(popup, {PlayerCurrency::Gems(60)}, 0, false);
  box->Setup(popup, {PlayerCurrency::Gems(100), PlayerCurrency::Coins(1000)}, 2, false);
  EXPECT_EQ(single->GetCurrentRewardIcon()->name,
            G::asset->GetCurrencySprite(CurrencyType::Gems, G::sagaMapService->sagaMapId, 0, 1)->name);
  EXPECT_EQ(box->GetCurrentRewardIcon()->name, "ui_common_lo_image_reward_3") << "the box of gift theme 2";
  box->ShowTooltip();
  Play("wait 1");
  // The box stands by the screen's side: its bubble moves in to be read whole, its tail still over the box.
  const Ref<SceneObject> bubble = box->Owner()->FindDescendant("tooltipView");
  ASSERT_TRUE(bubble);
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    EXPECT_TRUE(SeesWhole(bubble)) << width << "x" << height;
    const auto tail = OnScreen::RectOf(bubble->FindDescendant("Tail"));
    const auto boxRect = OnScreen::RectOf(box->Owner());
    ASSERT_TRUE(tail && boxRect);
    EXPECT_TRUE(boxRect->min.x < tail->Center().x && tail->Center().x < boxRect->max.x) << width << "x" << height;
  }
  Pictured("dollar_dash_reward_item");

  // A claimed box keeps its look but no longer opens its tooltip.
  Play("wait 4");
  box->Setup(popup, {PlayerCurrency::Gems(100), PlayerCurrency::Coins(1000)}, 2, true);
  box->ShowTooltip();
  Play("wait 1");
  EXPECT_EQ(box->GetCurrentRewardIcon()->name, "ui_common_lo_image_reward_3");
  Play("tap DollarDashPopup/closeButton\nuntil-gone DollarDashPopup");
}

TEST_P(RaceWindowsTest, TheSpecialEventSpaRushWindowsShowTheLadderAndCloseToTheMap) {
  StartSpaRush();
  AddressableUI<SpaRushWindow> slot{"SpaRushWindow", G::uiRoot->parent};
  const auto window = slot.GetWindow();
  window->SetUp({.CurrentTier = 1, .EventCompleted = false, .Points = 200, .Rewards = Tiers({100, 300, 600})});
  Detach(window->Show());
  Play("until SpaRushWindow\nwait 2");
  EXPECT_TRUE(Sees("\"300\""));
  EXPECT_TRUE(G::tutorialAgentRegistry->BindingAgentOf(SpaRushWindow::kIntroAddress));
  Pictured("special_spa_rush_window");
  Await(window->CollectReward(1));
  Play("tap spaRushWindowPlay\nuntil-gone SpaRushWindow\nwait 1");

  window->SetUp({.CurrentTier = 3, .EventCompleted = true, .Points = 650, .Rewards = Tiers({100, 300, 600})});
  Detach(window->Show());
  Play("until SpaRushWindow\nwait 2");
  EXPECT_FALSE(Sees("spaRushWindowPlay"));
  Pictured("special_spa_rush_window_completed");
  Play("tap SpaRushWindow/closeButton\nuntil-gone SpaRushWindow\nwait 1");

  const auto teaser = G::uiRoot->SpaRushTeaser.GetWindow();
  teaser->SetUp();
  Detach(teaser->Show());
  Play("until SpaRushTeaser\nwait 2");
  EXPECT_FALSE(Sees("\"{spa-rush-teaser-component.UnlockLevel}\""));
  Pictured("special_spa_rush_teaser");
  Play("tap spaRushTeaserPlay\nuntil-gone SpaRushTeaser");
}

TEST_P(RaceWindowsTest, TheSpecialEventSpaRushBadgeCountsItsPointsUpAndItsTimeDown) {
  StartSpaRush();
  // No panel loads it yet, so it stands by itself above the map's pins.
  const auto badge = G::asset->GetClonePrefab<SpaRushBadgeView>("spa_rush_badge", G::uiRoot->parent, "prefab");
  ASSERT_TRUE(badge);
  badge->Owner()->SetLocalPosition(Vec3(0, 300, 0));  // Below the top bar on the widest screen too.
  auto data = std::make_shared<SpaRushBadgeView::ViewData>();
  data->Points = 10;
  data->MinPoints = 0;
  data->MaxPoints = 40;
  data->EndTime = G::time->NowDateTime().AddSeconds(2);
  Await(badge->SetUp(data));
  Play("wait 0.1");
  EXPECT_TRUE(Sees("\"10/40\""));
  int clicks = 0;
  badge->SetClickAction([&clicks] { ++clicks; });
  Detach(badge->TryAnimateProgress(0.25f, 0.375f, 5));
  badge->AnimateAddPoints(5);
  Play("wait 2.5");
  Pictured("special_spa_rush_badge");
  EXPECT_TRUE(Sees("\"15/40\""));
  Play("tap spaRushSpecialBadge");
  EXPECT_EQ(clicks, 1);
  Play("wait 3");
  const auto timer = badge->Owner()->FindDescendant("Label")->GetComponent<Text>();
  const std::string stopped = timer->GetText();
  Play("wait 2");
  EXPECT_EQ(timer->GetText(), stopped) << "the countdown stops after its first time past the end";
}

// A new occurrence's intro card stands over the ladder as the race's window opens, and leaves the window's first line
// and its track in sight at the widest, the smallest wide and the squarest screen: centred, it covered both, the
// French rules running to three lines. Each size opens the window again, for the card shows for a few seconds only.
TEST_P(RaceWindowsTest, ANewRacesIntroCardLeavesItsFirstLineAndTrackInSight) {
  StartDollarDash();
  StartSpaRush();
  Play("wait 2");
  const char* folder = std::getenv("SPA_TEST_PICTURES");
  struct Race {
    const char* window;
    const char* firstLine;
    const char* track;
    std::function<void()> open;
    const char* close;
  } races[] = {
      {"SpaRushPopup", "textDesc", "sliderMilestoneProgress", [] { Detach(G::uiRoot->ShowLOSpaRushPopup(true)); },
       "buttonClose"},
      {"DollarDashPopup", "goalDescText", "progressBarFill",
       [] { G::uiRoot->ShowDollarDashPopup(DollarDashReason::EventStart); }, "closeButton"},
  };
  for (const Race& race : races) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, {1218, 562}, {1024, 768}}) {
      Screen::Resize(width, height);
      race.open();
      Play(fmt::format("until {}\nwait 1.2", race.window));
      const std::string where = fmt::format("{} at {}x{}", race.window, width, height);
      const std::string card = fmt::format("{}/IntroBanner", race.window);
      ASSERT_TRUE(SeesWhole(card)) << where;
      EXPECT_FALSE(Overlap(card, fmt::format("{}/{}", race.window, race.firstLine))) << where;
      EXPECT_FALSE(Overlap(card, fmt::format("{}/{}", race.window, race.track))) << where;
      if (folder && *folder)
        Play(fmt::format("shot {}/{}_intro_{}_{}x{}.png", folder, race.window, EnumName(GetParam()), width, height));
      Play(fmt::format("wait 3\ntap {0}/{1}\nuntil-gone {0}", race.window, race.close));
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The windows that the races' own flows open, in each language: the lobby's badges, the dollar dash's and the spa
// rush's windows with their intros and how-it-works, the spa rush's prize windows, and the panels before a level.
TEST_P(RaceWindowsTest, TheRacesWindowsBadgesAndPanelsAsThePlayerMeetsThem) {
  StartDollarDash();
  StartSpaRush();
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreakBuff, kDay, "theme1", 0));
  Await(G::loWinStreakBuffManager->CheckSchedule());
  Play("wait 2");
  Pictured("lobby_race_badges");

  // Each race's popup opens as the intro of a new occurrence, its banner over the ladder for a few seconds with the
  // heroine in the race's picture, before it opens plainly.
  G::uiRoot->ShowDollarDashPopup(DollarDashReason::EventStart);
  Play("until DollarDashPopup\nwait 1");
  EXPECT_TRUE(Sees("DollarDashPopup/IntroBanner/characterIntroImage/HeroineBust"));
  Pictured("dollar_dash_intro");
  Play("wait 2\ntap DollarDashPopup/closeButton\nuntil-gone DollarDashPopup");
  Detach(G::uiRoot->ShowLOSpaRushPopup(true));
  Play("until SpaRushPopup\nwait 1");
  EXPECT_TRUE(Sees("SpaRushPopup/IntroBanner/characterIntroImage/HeroineBust"));
  Pictured("spa_rush_intro");
  Play("wait 2\ntap SpaRushPopup/buttonClose\nuntil-gone SpaRushPopup");

  G::uiRoot->ShowDollarDashPopup(DollarDashReason::Manual);
  Play("until DollarDashPopup\nwait 2");
  Pictured("dollar_dash_popup");
  // All five tiers fit the list at each size, none cut at its edge.
  const auto rows = G::uiRoot->dollarDashPopup.IfOpen()->Owner()->GetComponentsInChildren<RaceRewardRow>();
  ASSERT_EQ(rows.size(), 5u);
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    for (const auto& row : rows) EXPECT_TRUE(SeesWhole(row->Owner())) << width << "x" << height;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("tap dollarDashInfoButton\nuntil DollarDashInfoPopup\nwait 1");
  // The steps stand on a screen dimmed to the full: under a lighter dim the dash's window read through them.
  EXPECT_EQ(OnScreen::Find("DollarDashInfoPopup/closeButton")->GetComponent<Image>()->color.a, 1.0f);
  Pictured("dollar_dash_info", {"DollarDashInfoPopup/Header"});
  Play(
      "tap DollarDashInfoPopup\nuntil-gone DollarDashInfoPopup\ntap DollarDashPopup/closeButton\nuntil-gone "
      "DollarDashPopup");
  G::uiRoot->ShowDollarDashTeaserPopup();
  Play("until DollarDashTeaserPopup\nwait 1");
  Pictured("dollar_dash_teaser");
  Play("tap DollarDashTeaserPopup/buttonClose\nuntil-gone DollarDashTeaserPopup");

  Detach(G::uiRoot->ShowLOSpaRushPopup(false));
  Play("until SpaRushPopup\nwait 2");
  // Its three tiers are fewer than the list has room for, so they stand in its middle.
  const auto rushPopup = G::uiRoot->LOSpaRushPopup.IfOpen();
  ASSERT_TRUE(rushPopup);
  const auto tiers = rushPopup->Owner()->GetComponentsInChildren<RaceRewardRow>();
  const auto list = OnScreen::RectOf(rushPopup->Owner()->FindDescendant("Viewport"));
  ASSERT_EQ(tiers.size(), 3u);
  ASSERT_TRUE(list);
  float first = list->max.x, last = list->min.x;
  for (const auto& tier : tiers) {
    const auto rect = OnScreen::RectOf(tier->Owner());
    ASSERT_TRUE(rect);
    first = std::min(first, rect->min.x);
    last = std::max(last, rect->max.x);
  }
  EXPECT_NEAR(first - list->min.x, list->max.x - last, 0.02f * list->Width()) << "the spa rush's tiers stand aside";
  Pictured("spa_rush_popup");
  Play("tap spaRushInfoButton\nuntil SpaRushInfoPopup\nwait 1");
  Pictured("spa_rush_info");
  Play("tap SpaRushInfoPopup\nuntil-gone SpaRushInfoPopup\ntap SpaRushPopup/buttonClose\nuntil-gone SpaRushPopup");
  const PlayerCurrencyContainer prize{.Items = {PlayerCurrency::Gems(20), {CurrencyType::InfiniteEnergy, 900}}};
  G::uiRoot->ShowLOSpaRushGenericPrizePopup({prize});
  Play("until SpaRushGenericRewardWindow\nwait 3");
  HidesTheWindowBehind("SpaRushGenericRewardWindow");
  Pictured("spa_rush_generic_reward");
  Play("tap racePrizeContinue\nuntil-gone SpaRushGenericRewardWindow");
  G::uiRoot->ShowLOSpaRushGrandPrizePopup({prize});
  Play("until SpaRushRewardWindow\nwait 1\ntap racePrizeClaim\nwait 3");
  HidesTheWindowBehind("SpaRushRewardWindow");
  Pictured("spa_rush_grand_prize");
  Play("tap racePrizeContinue\nuntil-gone SpaRushRewardWindow");
  Detach(G::uiRoot->ShowLOSpaRushNoGiftBoxPrizePopoup({PlayerCurrency::Gems(15)}));
  Play("until SpaRushRewardClaimWindow\nwait 2");
  HidesTheWindowBehind("SpaRushRewardClaimWindow");
  Pictured("spa_rush_reward_claim");
  Play("tap raceClaimButton\nuntil-gone SpaRushRewardClaimWindow\nwait 1");

  Play("tap playButton\nuntil Classic/playButton\nwait 2");
  // The buff's time left heads its panel inside the panel's edge, above its tray.
  const auto buffPanel = OnScreen::RectOf(OnScreen::Find("winStreakBuffPanelButton"));
  const auto buffTimer = OnScreen::RectOf(OnScreen::Find("winStreakBuffPanelButton/rootTimer")->Child(0));
  const auto buffTray = OnScreen::RectOf(OnScreen::Find("winStreakBuffPanelButton/imageTray"));
  ASSERT_TRUE(buffPanel && buffTimer && buffTray);
  EXPECT_TRUE(buffPanel->min.x <= buffTimer->min.x && buffTimer->max.x <= buffPanel->max.x &&
              buffPanel->min.y <= buffTimer->min.y && buffTimer->max.y <= buffPanel->max.y)
      << "the buff's timer stands out of its panel";
  EXPECT_TRUE(buffTimer->max.y <= buffTray->min.y || buffTray->max.y <= buffTimer->min.y)
      << "the buff's timer overlaps its tray";
  // Both panels hang whole beside the window at each size, the race's reward badge at its edge too: the win streak's,
  // which takes the panel's place before the other races at this level.
  Pictured("prelevel_race_panels",
           {"winStreakPanelButton", "winStreakPanelButton/rewardIcon", "winStreakBuffPanelButton"});
  Play("tap Classic/closeButton\nwait 1");
}

// On the variant whose screen before a level carries the upgrades, the running races' badges stand beside the level,
// and the race's popup brings its badge up to date as it closes.
TEST_P(RaceWindowsTest, TheUpgradeScreenBeforeALevelShowsTheRunningRacesBadges) {
  G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
  StartDollarDash();
  StartSpaRush();
  StartWinStreaks();
  Detach(G::uiRoot->OpenPreLevelPopup({G::sagaMapService->GetFocusLevel(), Boost::None}, true, false, {}, {}));
  Play("until UpgradeScreen/playButton\nwait 2");
  EXPECT_TRUE(Sees("UpgradeScreen/dollarDashBadgeButton"));
  EXPECT_TRUE(Sees("UpgradeScreen/spaRushBadgeButton"));
  // Level 70 is a hard one, with its tag beside the title. At each size the four badges stand clear of it, of each
  // other, of the manager, of the way in and of the pointers to the recommended cards, no lower than the way in, off
  // the card's frame, and their time left is large enough to read.
  constexpr float kLeastTimerPixels = 12;
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    const std::string size = fmt::format("{}x{}", width, height);
    const auto play = OnScreen::RectOf(OnScreen::Find("UpgradeScreen/playButton"));
    const auto title = OnScreen::RectOf(OnScreen::Find("UpgradeScreen/hardLevelRibbon"));
    ASSERT_TRUE(play && title) << size;
    // How far down the screen a rectangle reaches, whichever way its rows count.
    const bool rowsDown = title->Center().y < play->Center().y;
    const auto foot = [rowsDown](const Rect& rect) { return rowsDown ? rect.max.y : -rect.min.y; };
    std::vector<std::pair<std::string, Rect>> placed;
    for (const char* name :
         {"UpgradeScreen/dollarDashBadge", "UpgradeScreen/winStreakBadge", "UpgradeScreen/spaRushBadge",
          "UpgradeScreen/winStreakBuffBadge", "UpgradeScreen/hardLevelRibbon", "UpgradeScreen/managerRoot",
          "UpgradeScreen/playButton", "UpgradeScreen/innerContainerBackground", "UpgradeScreen/LeftTooltip",
          "UpgradeScreen/RightTooltip"}) {
      const Ref<SceneObject> object = OnScreen::Find(name);
      // The pointers to a recommended card out of sight show only while there is one.
      const bool pointer = std::string_view(name).ends_with("Tooltip");
      if (pointer && !(object && ScreenSpace::IsVisible(object))) continue;
      const bool badge = std::string_view(name).ends_with("Badge");
      // A badge's timer chip is as wide as its text, so it may reach past the badge.
      const Ref<SceneObject> label = badge ? object->FindDescendant("Label") : Ref<SceneObject>();
      for (const auto& part : {object, label ? label->Parent() : Ref<SceneObject>()}) {
        if (!part) continue;
        const auto rect = OnScreen::RectOf(part);
        ASSERT_TRUE(rect) << part->Path() << " is not shown at " << size;
        for (const auto& [other, otherRect] : placed) {
          if (other == name) continue;
          const bool apart = rect->max.x <= otherRect.min.x || otherRect.max.x <= rect->min.x ||
                             rect->max.y <= otherRect.min.y || otherRect.max.y <= rect->min.y;
          EXPECT_TRUE(apart) << part->Path() << " overlaps " << other << " at " << size;
        }
        placed.emplace_back(name, *rect);
        if (badge)
          EXPECT_LE(foot(*rect), foot(*play) + 0.5f) << part->Path() << " reaches below the way in at " << size;
      }
      if (!badge) continue;
      ASSERT_TRUE(label) << name;
      const float pixels =
          label->GetComponent<Text>()->DrawnFontSize() * ScreenSpace::RectOf(label).Height() / label->Size().y;
      EXPECT_GE(pixels, kLeastTimerPixels) << name << "'s time left at " << size;
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("wait 0.2");
  Pictured("upgrade_screen_race_badges");

  G::DollarDashManager->OnLevelEnd({{PlayerCurrency::Coins(60), LevelRewardSource::TotalRewards}});
  Play(
      "tap UpgradeScreen/dollarDashBadgeButton\nuntil DollarDashPopup\nwait 2\ntap DollarDashPopup/closeButton\n"
      "until-gone DollarDashPopup\nwait 1");
  // The badge shows the cash counted since it was set up.
  ASSERT_TRUE(G::DollarDashManager->CurrentEvent());
  const int goal = G::DollarDashManager->CurrentEvent()->rewardBreakpoints.at(0);
  Play(fmt::format("expect UpgradeScreen/dollarDashBadge \"60/{}\"", goal));
  Play("tap UpgradeScreen/closeButton\nwait 1");
}

INSTANTIATE_RACE_WINDOW_TEST(RaceWindowsTest);

}  // namespace
