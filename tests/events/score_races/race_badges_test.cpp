// The score races' badges in the lobby's left column: what they show, and the "+N" after points are earned.
#include "app/g.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class RaceBadgesTest : public GameTest {
 protected:
  static LobbyUI& Lobby() { return *G::lobbyUI; }
};

TEST_F(RaceBadgesTest, TheDollarDashBadgeShowsTheCashJustCountedAndMovesItsBar) {
  StartAt(game, 12);
  Play("until playButton\nwait 2");
  ASSERT_TRUE(Sees("dollarDashBadge"));
  ASSERT_TRUE(G::DollarDashManager->CurrentEvent());
  const int goal = G::DollarDashManager->CurrentEvent()->rewardBreakpoints.at(0);
  Play(fmt::format("expect dollarDashBadge/progress \"0/{}\"", goal));
  G::DollarDashManager->OnLevelEnd({{PlayerCurrency::Coins(60), LevelRewardSource::TotalRewards}});
  Detach(Lobby().dollarDashBadge->TryAnimateBadge());
  Play(fmt::format("expect dollarDashBadge \"+60\"\nexpect dollarDashBadge/progress \"60/{}\"", goal));
  EXPECT_FALSE(Lobby().dollarDashBadge->CheckAllowShow(LobbyState::TimeLimitedSpa)) << "not in the event spa";
}

TEST_F(RaceBadgesTest, TheSpaRushBadgeAddsThePointsGainedOnceAndKeepsToItsSlot) {
  StartAt(game, 70);
  Play("until playButton\nwait 2");
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CustomerFrenzy, 24 * 60 * 60, "theme1", 0));
  Await(G::loSpaRushManager->CheckSchedule());
  Lobby().SetupEventBadges();
  Lobby().SortLeftBadges();
  Play("wait 1\nexpect loSpaRushBadge/progress \"0/5\"");
  G::loSpaRushManager->AddSpaRushPoints(3);
  Detach(Lobby().loSpaRushBadge->TryAnimateBadge());
  Play("expect loSpaRushBadge \"+3\"\nwait 3\nexpect loSpaRushBadge/progress \"3/5\"");
  EXPECT_FALSE(G::loSpaRushManager->pointChanged) << "the badge took the change";
  // Set up twice, the badge still opens its window once a tap.
  Lobby().SetupEventBadges();
  Lobby().SortLeftBadges();
  Play("tap spaRushBadgeButton\nuntil SpaRushPopup\nwait 1\ntap SpaRushPopup/buttonClose\nuntil-gone SpaRushPopup");
  EXPECT_FALSE(G::uiRoot->LOSpaRushPopup.IsOpen());
}

}  // namespace
