// The win streak's windows as the player meets them: the main popup counting a streak up, the choice at a milestone,
// the confirmation and its way back, the prizes, the teaser and the how-it-works popups; and the buff's windows. With
// SPA_TEST_PICTURES naming a folder each window is pictured there at 2436 x 1125 and 1024 x 768, in English and French.
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "events/win_streak/lo_win_streak_popup.h"
#include "events/win_streak/lo_win_streak_start_end_popup.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int64_t kDay = 86400;

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kSizes[] = {{2436, 1125}, {1024, 768}};

// Each runs in English and in French, so that its pictures show both.
class WinStreakWindowsTest : public GameTest, public testing::WithParamInterface<LangSupport> {
 protected:
  void SetUp() override {
    StartAt(game, 61);
    Play("until playButton\nwait 3");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
    ASSERT_EQ(G::sceneLoader->StageType, StageType::Lobby);
    ASSERT_TRUE(Streak().IsLiveOpsAvailable());
  }
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  static LOWinStreakManager& Streak() { return *G::loWinStreakManager; }
  static LOWinStreakData& Data() { return G::userData->loWinStreakData; }
  static void Win(int times) {
    for (int i = 0; i < times; ++i) Streak().AddWinStreak();
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }

  // Pictures what is open now in each size, when a folder is given.
  void Picture(const std::string& name) {
    const char* folder = std::getenv("SPA_TEST_PICTURES");
    if (!folder || !*folder) return;
    for (const ScreenSize size : kSizes) {
      Screen::Resize(size.width, size.height);
      Play(fmt::format("wait 0.5\nshot {}/{}_{}_{}x{}.png", folder, name, ToLower(EnumName(GetParam())), size.width,
                       size.height));
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
  void Open(bool intro = false) { Detach(G::uiRoot->ShowLOWinStreakPopup(intro)); }
};

TEST_P(WinStreakWindowsTest, ThePopupCountsTheNewPointsOnceAndShowsTheIntro) {
  Open(true);
  Play("until WinStreakPopup\nwait 2");
  EXPECT_TRUE(Sees("rootIntro"));
  Picture("win_streak_intro");
  Play("tap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");

  Win(3);
  Open();
  Play("until WinStreakPopup\nwait 2\nexpect textProgressPin \"3\"");
  const auto popup = G::uiRoot->loWinStreakPopup.IfLoaded();
  const float fill = popup->LastProgress();
  EXPECT_NEAR(fill, 0.6f / 3 - 0.001f, 1e-4);
  Picture("win_streak_popup");
  Play("tap WinStreakPopup/buttonClose\nuntil-gone WinStreakPopup");
  Open();
  Play("until WinStreakPopup\nwait 2");
  EXPECT_FLOAT_EQ(popup->LastProgress(), fill) << "nothing new to count";
  Play("tap buttonInfo\nuntil WinStreakInfoPopup\nwait 1");
  Picture("win_streak_info");
  Play(
      "tap WinStreakInfoPopup\nuntil-gone WinStreakInfoPopup\ntap WinStreakPopup/buttonClose\nuntil-gone "
      "WinStreakPopup");
}

TEST_P(WinStreakWindowsTest, AtAMilestoneThePlayerChoosesAndCancellingTheClaimComesBackToTheChoice) {
  Win(5);
  Open();
  Play("until WinStreakChooseRewardPopup\nwait 2");
  Picture("win_streak_choice");
  Play("tap buttonLeftPrize\nuntil WinStreakConfirmationPopup\nwait 1");
  Picture("win_streak_confirmation");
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
  Open();
  Play(
      "until WinStreakChooseRewardPopup\nwait 2\ntap buttonLeftPrize\nuntil WinStreakConfirmationPopup\ntap buttonYes");
  Play("until WinStreakGenericRewardWindow\nwait 2");
  Picture("win_streak_prize");
  EXPECT_EQ(Count(CurrencyType::BoostStationSpeed), boosts + 1);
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
  Picture("win_streak_grand_prize");
  EXPECT_FALSE(Sees("WinStreakChooseRewardPopup"));
  Play("tap claimButton\nwait 3");
  Picture("win_streak_grand_prize_rewards");
  Play("tap tapToContinueButton\nuntil-gone WinStreakRewardWindow");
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
  Picture("win_streak_teaser");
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
  Picture("win_streak_buff_intro");
  Play("tap LOWinStreakBuffPopup/buttonClose\nuntil-gone LOWinStreakBuffPopup");

  buff.AddWinStreakBuffPoints(1);
  buff.AddWinStreakBuffPoints(1);
  buff.AddWinStreakBuffPoints(1);
  Detach(G::uiRoot->ShowLOWinStreakBuffPopup(false, true));
  Play("until LOWinStreakBuffPopup\nwait 3\nexpect textProgressPin \"3\"");
  EXPECT_FALSE(Sees("Tray0/imgTrayCovers")) << "the first milestone's lid is lifted";
  Picture("win_streak_buff");
  Play("tap Tray1/Tray\nwait 0.5");
  EXPECT_TRUE(Sees("Tray1/rewardTooltips"));
  Play("tap LOWinStreakBuffPopup/buttonInfo\nuntil LOWinStreakBuffInfoPopup\nwait 1");
  Picture("win_streak_buff_info");
  Play("tap LOWinStreakBuffInfoPopup\nuntil-gone LOWinStreakBuffInfoPopup");
}

INSTANTIATE_TEST_SUITE_P(Languages, WinStreakWindowsTest, testing::Values(LangSupport::EN, LangSupport::FR),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

}  // namespace
