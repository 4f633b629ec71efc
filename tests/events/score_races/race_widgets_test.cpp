// The races' small pieces that no window of theirs holds, as a player below the win streak's unlock meets them: the
// teaser badges before each race opens, the dollar dash's and the spa rush's panels before a level, and each lobby
// badge counting the points just earned. With SPA_TEST_PICTURES naming a folder each is pictured there at
// 2436 x 1125, 1920 x 1080 and 1024 x 768, in English, French and Japanese.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_container.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "drive/on_screen.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/score_races/race_window_test.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

class RaceWidgetsTest : public RaceWindowTest {
 protected:
  static LobbyUI& Lobby() { return *G::lobbyUI; }
  static void ResetBadges() {
    Lobby().SetupEventBadges();
    Lobby().SortLeftBadges();
  }
  // The screen before the next level, and back to the lobby.
  void PicturePanel(const std::string& name, std::initializer_list<std::string_view> whole) {
    Play("tap playButton\nuntil Classic/playButton\nwait 2");
    Pictured(name, whole);
    Play("tap Classic/closeButton\nuntil playButton\nwait 1");
  }
};

TEST_P(RaceWidgetsTest, TheDollarDashTeaserBadgeStandsInTheLeftColumnBeforeItsUnlock) {
  StartInLobby(10);
  // The lobby is built again in the new language, as the language window has it, so that the texts it wrote once
  // are written anew.
  Detach(G::sceneLoader->ReloadLobby());
  Play("wait 1\nuntil playButton\nwait 2");
  ASSERT_TRUE(G::DollarDashManager->ShouldShowTeaserBadge());
  ResetBadges();
  Play("wait 1");
  Pictured("dollar_dash_teaser_badge", {"dollarDashBadgeTeaser"});
}

TEST_P(RaceWidgetsTest, TheWinStreakTeaserBadgeAndTheRacesBelowItsUnlock) {
  StartInLobby(58);
  ASSERT_TRUE(G::loWinStreakManager->ShouldShowTeaserBadge());
  ResetBadges();
  Play("wait 1");
  Pictured("win_streak_teaser_badge", {"loWinStreakBadgeTeaser"});

  // Without the win streak, the dollar dash has the panel before a level, and its badge counts the cash just won.
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CashFrenzy, kDay, "theme1", 0));
  Await(G::DollarDashManager->CheckSchedule());
  ASSERT_TRUE(G::DollarDashManager->isEventAvailable);
  ResetBadges();
  PicturePanel("prelevel_dollar_dash_panel", {"dollarDashPanelButton"});
  G::DollarDashManager->OnLevelEnd({{PlayerCurrency::Coins(60), LevelRewardSource::TotalRewards}});
  Detach(Lobby().dollarDashBadge->TryAnimateBadge());
  Play("expect dollarDashBadge \"+60\"");
  Pictured("dollar_dash_badge_counting", {"dollarDashBadge"});

  // The spa rush comes before the dollar dash on the screen before a level.
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CustomerFrenzy, kDay, "theme1", 0));
  Await(G::loSpaRushManager->CheckSchedule());
  ASSERT_TRUE(G::loSpaRushManager->IsLiveOpsAvailable());
  ResetBadges();
  Play("wait 2");
  PicturePanel("prelevel_spa_rush_panel", {"spaRushPanelButton", "spaRushPanelButton/rewardIcon"});
  G::loSpaRushManager->AddSpaRushPoints(3);
  Detach(Lobby().loSpaRushBadge->TryAnimateBadge());
  Play("expect loSpaRushBadge \"+3\"");
  Pictured("spa_rush_badge_counting", {"loSpaRushBadge"});
}

TEST_P(RaceWidgetsTest, TheWinStreakBadgeCountsTheWinJustWon) {
  StartInLobby(61);
  ASSERT_TRUE(G::loWinStreakManager->IsLiveOpsAvailable());
  ResetBadges();
  Play("wait 2");
  G::loWinStreakManager->AddWinStreak();
  Detach(Lobby().loWinStreakBadge->TryAnimateBadge());
  Play("expect loWinStreakBadge \"+1\"");
  Pictured("win_streak_badge_counting", {"loWinStreakBadge"});
}

INSTANTIATE_RACE_WINDOW_TEST(RaceWidgetsTest);

}  // namespace
