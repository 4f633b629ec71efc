// The win streak's windows as the player meets them: the main popup counting a streak up, the choice at a milestone,
// the confirmation and its way back, the prizes, the teaser and the how-it-works popups; and the buff's windows. With
// SPA_TEST_PICTURES naming a folder each window is pictured there at 2436 x 1125, 1920 x 1080 and 1024 x 768, in
// English, French and Japanese.
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/score_races/race_window_test.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "events/win_streak/lo_win_streak_popup.h"
#include "events/win_streak/lo_win_streak_start_end_popup.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int64_t kDay = 86400;

class WinStreakWindowsTest : public RaceWindowTest {
 protected:
  void SetUp() override {
    StartInLobby(61);
    ASSERT_EQ(G::sceneLoader->StageType, StageType::Lobby);
    ASSERT_TRUE(Streak().IsLiveOpsAvailable());
  }

  static LOWinStreakManager& Streak() { return *G::loWinStreakManager; }
  static LOWinStreakData& Data() { return G::userData->loWinStreakData; }
  static void Win(int times) {
    for (int i = 0; i < times; ++i) Streak().AddWinStreak();
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }

  void Open(bool intro = false) { Detach(G::uiRoot->ShowLOWinStreakPopup(intro)); }
  // Into the next level, and straight to its end the developer's way.
  // A picture's name pictures the level under way first.
  void PlayUntilTheEnd(bool victory, const std::string& picture = {}) {
    Play(
        "tap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\ntap LevelIntro\nuntil "
        "PauseButton\nwait 3");
    if (!picture.empty()) {
      // The piggy bank can come over the level's start.
      if (Sees("PiggyWindow/closeButton")) Play("tap PiggyWindow/closeButton\nuntil-gone PiggyWindow\nwait 1");
      Pictured(picture);
    }
    F::DebugEndGame(victory, /*withMoney=*/true);
  }
  // The race popups that a won level brings into the lobby.
  void CloseSelfOpeningPopups() {
    for (const char* popup : {"LOWinStreakBuffPopup", "WinStreakPopup"}) {
      if (Sees(fmt::format("{}/buttonClose", popup)))
        Play(fmt::format("tap {0}/buttonClose\nuntil-gone {0}\nwait 1", popup));
    }
  }
};

TEST_P(WinStreakWindowsTest, ThePopupCountsTheNewPointsOnceAndShowsTheIntro) {
  Open(true);
  Play("until WinStreakPopup\nwait 2");
  EXPECT_TRUE(Sees("rootIntro"));
  // The day's first opening shows the grand prize's rewards, below the intro's lines, on a wide phone's screen as on
  // a tablet's.
  for (const auto& [width, height] : {std::pair{2436, 1125}, {1218, 562}, {1920, 1080}, {1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    if (!Sees("WinStreakPopup/Milestone2/rewardTooltips")) Play("tap WinStreakPopup/Milestone2/Chest\nwait 0.5");
    const auto shownTip = OnScreen::RectOf(OnScreen::Find("WinStreakPopup/Milestone2/rewardTooltips/Bubble"));
    const auto shownLines = OnScreen::RectOf(OnScreen::Find("WinStreakPopup/textIntroDesc"));
    ASSERT_TRUE(shownTip && shownLines) << width;
    EXPECT_LE(shownTip->max.y, shownLines->min.y) << "the grand prize's rewards cover the intro's lines at " << width;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("wait 0.5");
  if (!Sees("WinStreakPopup/Milestone2/rewardTooltips")) Play("tap WinStreakPopup/Milestone2/Chest\nwait 0.5");
  const auto tooltip = OnScreen::RectOf(OnScreen::Find("WinStreakPopup/Milestone2/rewardTooltips"));
  ASSERT_TRUE(tooltip);
  // Her figure stands out below her disc, so the rewards must open beside her, not only below.
  const auto heroine = OnScreen::RectOf(OnScreen::Find("WinStreakPopup/imageCharacterIntro"));
  ASSERT_TRUE(heroine);
  EXPECT_TRUE(heroine->max.x <= tooltip->min.x || tooltip->max.x <= heroine->min.x)
      << "the grand prize's rewards open over the heroine";
  // The grand prize stands by the window's side: its bubble moves in to stand inside the window's edge.
  const auto bubble = OnScreen::RectOf(OnScreen::Find("WinStreakPopup/Milestone2/rewardTooltips/Bubble"));
  const Rect window = ScreenSpace::RectOf(OnScreen::Find("WinStreakPopup/Frame"));
  ASSERT_TRUE(bubble);
  EXPECT_LE(bubble->max.x, window.max.x) << "the grand prize's rewards reach past the window's edge";
  Pictured("win_streak_intro");
  Play("tap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");

  Win(3);
  Open();
  Play("until WinStreakPopup\nwait 2\nexpect textProgressPin \"3\"");
  const auto popup = G::uiRoot->loWinStreakPopup.IfLoaded();
  const float fill = popup->LastProgress();
  EXPECT_NEAR(fill, 0.6f / 3 - 0.001f, 1e-4);
  Pictured("win_streak_popup");
  Play("tap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");
  Open();
  Play("until WinStreakPopup\nwait 2");
  EXPECT_FLOAT_EQ(popup->LastProgress(), fill) << "nothing new to count";
  Play("tap buttonInfo\nuntil WinStreakInfoPopup\nwait 1");
  // The steps stand on a screen dimmed to the full: under a lighter dim the streak's bar and prizes read through them.
  EXPECT_EQ(OnScreen::Find("WinStreakInfoPopup/buttonClose")->GetComponent<Image>()->color.a, 1.0f);
  Pictured("win_streak_info", {"WinStreakInfoPopup/Header"});
  Play(
      "tap WinStreakInfoPopup\nuntil-gone WinStreakInfoPopup\ntap WinStreakPopup/buttonClose\nuntil-gone "
      "WinStreakPopup");
}

// Before the first win the heroine stands at the start of the bar, beside the pin that reads "0", which she once
// covered; after a win she steps along the bar.
TEST_P(WinStreakWindowsTest, TheHeroineAtTheStartLeavesThePinsZeroInSight) {
  Open();
  Play("until WinStreakPopup\nwait 2\nexpect textProgressPin \"0\"");
  for (const auto& [width, height] : {std::pair{2436, 1125}, {1218, 562}, {1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    EXPECT_TRUE(SeesWhole("WinStreakPopup/progressPin")) << width << "x" << height;
    EXPECT_FALSE(Overlap("WinStreakPopup/imageCharacter", "WinStreakPopup/progressPin")) << width << "x" << height;
    if (const char* folder = std::getenv("SPA_TEST_PICTURES"); folder && *folder)
      Play(fmt::format("shot {}/win_streak_start_{}_{}x{}.png", folder, EnumName(GetParam()), width, height));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("tap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");
}

TEST_P(WinStreakWindowsTest, AtAMilestoneThePlayerChoosesAndCancellingTheClaimComesBackToTheChoice) {
  Win(5);
  Open();
  Play("until WinStreakChooseRewardPopup\nwait 2");
  Pictured("win_streak_choice");
  // The word between the two prizes is the same English word in every language.
  Play("expect textOr \"OR\"");
  // The grand prize's rewards open with the choice, and each card's rewards keep clear of its title, of the prize's
  // picture that they tell of and of its button.
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    EXPECT_FALSE(Overlap("textOr", "rootLeftPrize") || Overlap("textOr", "rootRightPrize")) << width;
    Play("tap buttonRightPrizeInfo\nwait 0.5");
    ASSERT_TRUE(Sees("rightTooltip"));
    for (const char* part : {"textRightPrize", "imageGrandPrize", "buttonRightPrize"}) {
      ASSERT_TRUE(Sees(part)) << part;
      EXPECT_FALSE(Overlap("rightTooltip", part)) << part << " at " << width;
    }
    Play("tap buttonLeftPrizeInfo\nwait 0.5");
    ASSERT_TRUE(Sees("leftTooltip"));
    for (const char* part : {"textLeftPrize", "imageCurrentReward", "buttonLeftPrize"}) {
      ASSERT_TRUE(Sees(part)) << part;
      EXPECT_FALSE(Overlap("leftTooltip", part)) << part << " at " << width;
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("tap buttonLeftPrizeInfo\nwait 0.5");
  Pictured("win_streak_choice_current_prize");
  Play("tap buttonLeftPrize\nuntil WinStreakConfirmationPopup\nwait 1");
  Pictured("win_streak_confirmation");
  Play("tap buttonNo\nuntil WinStreakChooseRewardPopup\nwait 1");
  EXPECT_FALSE(Data().rewardClaimed);

  // Playing on keeps the points and aims at the next milestone.
  Play("tap buttonRightPrize\nuntil-gone WinStreakChooseRewardPopup\nwait 2");
  EXPECT_EQ(Data().milestoneIndexCheck, 1);
  EXPECT_EQ(Streak().GetCurrentPoint(), 5);
  EXPECT_FALSE(Data().rewardClaimed);
  Play("tap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");
}

TEST_P(WinStreakWindowsTest, TakingTheMilestonePrizePaysItAndEndsTheEvent) {
  Win(5);
  const int64_t boosts = Count(CurrencyType::BoostStationSpeed);
  // Infinite energy is kept as the moment it runs out.
  const int64_t energyEnd = std::max(Count(CurrencyType::InfiniteEnergy), G::time->NowUnixTimeStamp());
  Open();
  Play(
      "until WinStreakChooseRewardPopup\nwait 2\ntap buttonLeftPrize\nuntil WinStreakConfirmationPopup\ntap buttonYes");
  Play("until WinStreakGenericRewardWindow\nwait 2");
  HidesTheWindowBehind("WinStreakGenericRewardWindow");
  Pictured("win_streak_prize",
           {"WinStreakGenericRewardWindow/Ribbon", "WinStreakGenericRewardWindow/tapToContinueButton"});
  EXPECT_EQ(Count(CurrencyType::BoostStationSpeed), boosts + 1);
  EXPECT_NEAR(Count(CurrencyType::InfiniteEnergy) - energyEnd, 900, 10) << "fifteen minutes of infinite energy";
  EXPECT_TRUE(Data().hasShowEventEndPopup);
  Play("tap tapToContinueButton\nuntil-gone WinStreakGenericRewardWindow\nwait 2");
  EXPECT_FALSE(Sees("WinStreakPopup"));
  EXPECT_FALSE(G::popupHandler->HasAnyOpenPopups());
}

TEST_P(WinStreakWindowsTest, TheLastMilestoneAndTheLastSecondsClaimWithoutAChoice) {
  Win(15);
  Data().milestoneIndexCheck = 2;
  Open();
  Play("until WinStreakRewardWindow\nwait 1");
  EXPECT_FALSE(Sees("WinStreakPopup/rewardTooltips")) << "the day's tooltip of the grand prize stays under its window";
  HidesTheWindowBehind("WinStreakRewardWindow");
  Pictured("win_streak_grand_prize");
  EXPECT_FALSE(Sees("WinStreakChooseRewardPopup"));
  Play("tap claimButton\nwait 3");
  Pictured("win_streak_grand_prize_rewards");
  Play("tap tapToContinueButton\nuntil-gone WinStreakRewardWindow");
}

// The grand prize's rewards open by themselves, over the prize, on the day's first look at the popup and with the
// choice at a milestone; either way they put themselves away after a few seconds and leave the prize in sight.
TEST_P(WinStreakWindowsTest, TheGrandPrizesRewardsThatOpenByThemselvesGoAfterAFewSeconds) {
  Open();
  Play("until WinStreakPopup\nwait 1");
  EXPECT_TRUE(Sees("WinStreakPopup/Milestone2/rewardTooltips"));
  Play("wait 3.5");
  EXPECT_FALSE(Sees("WinStreakPopup/Milestone2/rewardTooltips"));
  Play("tap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");

  Win(5);
  Open();
  Play("until WinStreakChooseRewardPopup\nwait 1");
  EXPECT_TRUE(Sees("rightTooltip"));
  Play("wait 3.5");
  EXPECT_FALSE(Sees("rightTooltip"));
}

TEST_P(WinStreakWindowsTest, WithFiveSecondsLeftAReachedMilestoneIsClaimedAsItStands) {
  Win(5);
  Data().endTime = G::time->NowUnixTimeStamp() + 4;
  Open();
  Play("until WinStreakGenericRewardWindow\nwait 1");
  EXPECT_TRUE(Data().rewardClaimed);
  Play("tap tapToContinueButton\nuntil-gone WinStreakGenericRewardWindow");
}

TEST_P(WinStreakWindowsTest, TheTeaserNamesTheUnlockLevel) {
  G::uiRoot->ShowLOWinStreakStartEndPopup(LOWinStreakPopupMode::Teaser);
  const std::string desc = CopyUtil::Format(Zoq::Copy()->GetCopy("Popup_WinStreakNew_Teaser_Desc"), "0", 60);
  Play(fmt::format("until WinStreakTeaserPopup\nwait 1\nexpect textDesc \"{}\"", desc));
  Pictured("win_streak_teaser");
  Play("tap WinStreakTeaserPopup/buttonClose\nuntil-gone WinStreakTeaserPopup\nwait 1");
  EXPECT_FALSE(G::popupHandler->HasAnyOpenPopups()) << "its close opens nothing else";
}

TEST_P(WinStreakWindowsTest, TheBuffPopupLiftsTheLidOfANewMilestone) {
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreakBuff, 2 * kDay, "theme1", 0));
  LOWinStreakBuffManager& buff = *G::loWinStreakBuffManager;
  Await(buff.CheckSchedule());
  ASSERT_TRUE(buff.IsLiveOpsAvailable());
  Detach(G::uiRoot->ShowLOWinStreakBuffPopup(true, true));
  Play("until LOWinStreakBuffPopup\nwait 2");
  // Each tray tells how long its buffs last in the language's own unit.
  const int seconds = buff.GetBuffInfoList(buff.Milestones().front().requiredPoint).front().durationSec;
  Play(fmt::format("expect Tray0 \"{}\"", Format(Zoq::Copy()->GetCopy("Timer_General_Second"), seconds)));
  Pictured("win_streak_buff_intro");
  Play("tap LOWinStreakBuffPopup/buttonClose\nuntil-gone LOWinStreakBuffPopup");

  buff.AddWinStreakBuffPoints(1);
  buff.AddWinStreakBuffPoints(1);
  buff.AddWinStreakBuffPoints(1);
  Detach(G::uiRoot->ShowLOWinStreakBuffPopup(false, true));
  Play("until LOWinStreakBuffPopup\nwait 3\nexpect textProgressPin \"3\"");
  EXPECT_FALSE(Sees("Tray0/imgTrayCovers")) << "the first milestone's lid is lifted";
  Pictured("win_streak_buff");
  Play("tap Tray1/Tray\nwait 0.5");
  EXPECT_TRUE(Sees("Tray1/rewardTooltips"));
  Play("tap LOWinStreakBuffPopup/buttonInfo\nuntil LOWinStreakBuffInfoPopup\nwait 1");
  // As the streak's own: under a lighter dim the buff's header, its durations and its Play read through the steps.
  EXPECT_EQ(OnScreen::Find("LOWinStreakBuffInfoPopup/buttonClose")->GetComponent<Image>()->color.a, 1.0f);
  Pictured("win_streak_buff_info");
  Play("tap LOWinStreakBuffInfoPopup\nuntil-gone LOWinStreakBuffInfoPopup");
}

// In both ladders each milestone's prize stands over its marker on the bar, and the last marker, at the bar's end, is
// whole inside the window with its label, at every size.
TEST_P(WinStreakWindowsTest, EachPrizeStandsOverItsMarkerAndTheLastMarkerInsideTheWindow) {
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreakBuff, 2 * kDay, "theme1", 0));
  Await(G::loWinStreakBuffManager->CheckSchedule());
  const auto checkLadder = [this](const std::string& popup, const std::string& prize) {
    std::vector<Ref<SceneObject>> marks;
    for (const auto& child : OnScreen::Find(popup + "/Bar")->Children()) {
      if (child->name == "milestoneAnims") marks.push_back(child);
    }
    ASSERT_EQ(marks.size(), 3u) << popup;
    for (const auto& [width, height] : PictureSizes()) {
      Screen::Resize(width, height);
      Play("wait 0.5");
      const Rect window = ScreenSpace::RectOf(OnScreen::Find(popup + "/Frame"));
      for (size_t i = 0; i < marks.size(); ++i) {
        const Rect mark = ScreenSpace::RectOf(marks[i]);
        const Rect over = ScreenSpace::RectOf(OnScreen::Find(fmt::format("{}/{}{}", popup, prize, i)));
        EXPECT_NEAR(over.Center().x, mark.Center().x, mark.Size().x / 4) << popup << " " << i << " at " << width;
        for (const auto& part : {marks[i], marks[i]->GetComponentInChildren<Text>()->Owner()}) {
          const Rect seen = ScreenSpace::RectOf(part);
          EXPECT_TRUE(seen.min.x >= window.min.x && seen.max.x <= window.max.x)
              << popup << " marker " << i << " reaches past the window's edge at " << width;
        }
      }
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Play(fmt::format("tap {0}/buttonClose\nuntil-gone {0}", popup));
  };
  Open();
  Play("until WinStreakPopup\nwait 2");
  checkLadder("WinStreakPopup", "Milestone");
  Detach(G::uiRoot->ShowLOWinStreakBuffPopup(false, true));
  Play("until LOWinStreakBuffPopup\nwait 2");
  checkLadder("LOWinStreakBuffPopup", "Tray");
}

// The result screen's buff panel: the first buff opens the tray, a loss empties the bar and ends the streak.
TEST_P(WinStreakWindowsTest, TheResultScreensBuffPanelOpensTheTrayAtTheFirstBuffAndEmptiesOnALoss) {
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreakBuff, 2 * kDay, "theme1", 0));
  LOWinStreakBuffManager& buff = *G::loWinStreakBuffManager;
  Await(buff.CheckSchedule());
  ASSERT_TRUE(buff.IsLiveOpsAvailable());
  PlayUntilTheEnd(/*victory=*/true);
  Play("until Victory/winStreakBuffPanelButton\nwait 4");
  EXPECT_EQ(buff.GetCurrentPoint(), 1);
  EXPECT_EQ(G::userData->loWinStreakBuffData.milestoneIndexCheck, 1) << "the first win reaches the first buff";
  const auto panel = OnScreen::Find("Victory/winStreakBuffPanelButton");
  const auto tray = panel ? panel->FindDescendant("imageTray") : nullptr;
  EXPECT_TRUE(tray && tray->LocalScale().x < 0.01f) << "the tray has opened on the buff reached";
  Pictured("win_streak_buff_result_win");
  Play("tap Victory/continueButton\nuntil playButton\nwait 3");
  CloseSelfOpeningPopups();

  buff.AddWinStreakBuffPoints(1);
  ASSERT_EQ(buff.GetCurrentPoint(), 2);
  // The buff reached by the first win speeds the item stations in the next level, counted down on the HUD.
  PlayUntilTheEnd(/*victory=*/false, "win_streak_buff_hud");
  // Giving up the offer of more time first shows what the loss costs, the buff's streak among it.
  Play("until NearMiss\nwait 2\ntap NearMiss/closeButton\nwait 1.5");
  // The win streak's line comes first, then the buff's, each on a page of its own.
  // Each shows what the streak falls to against what it aims at, under its icon.
  EXPECT_TRUE(Sees("NearMiss/winStreakLO/StreakCount"));
  EXPECT_FALSE(Overlap("winStreakLO/StreakCount", "winStreakLO/StreakIcon"));
  Pictured("win_streak_last_chance");
  Play("tap NearMiss/closeButton\nwait 1.5");
  EXPECT_TRUE(Sees("NearMiss/winStreakBuffLO/StreakCount"));
  EXPECT_FALSE(Overlap("winStreakBuffLO/StreakCount", "winStreakBuffLO/StreakIcon"));
  Pictured("win_streak_buff_last_chance");
  // Turning the offer down, and the piggy bank's last chance when it comes, lead to the lost level's result.
  for (int i = 0; i < 6 && !Sees("Defeat/winStreakBuffPanelButton"); ++i) {
    for (const char* window : {"NearMiss", "PiggyWindow"}) {
      if (Sees(fmt::format("{}/closeButton", window))) {
        Play(fmt::format("tap {}/closeButton\nwait 1.5", window));
        break;
      }
    }
  }
  Play("until Defeat/winStreakBuffPanelButton\nwait 2");
  if (Sees("PiggyWindow/closeButton")) Play("tap PiggyWindow/closeButton\nuntil-gone PiggyWindow");
  Play("wait 2");
  EXPECT_EQ(buff.GetCurrentPoint(), 0) << "a lost level ends the buff streak";
  EXPECT_TRUE(Sees("Defeat/imageTray")) << "the tray closes over the bar";
  Pictured("win_streak_buff_result_loss");
}

INSTANTIATE_RACE_WINDOW_TEST(WinStreakWindowsTest);

}  // namespace
