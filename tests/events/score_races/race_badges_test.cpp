// The score races' badges in the lobby's left column: what they show, and the "+N" after points are earned.
#include "app/g.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/scene/scene_object.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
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

namespace {

using DollarDashEndTest = GameTest;

// The dash's badge counts down to its event's end and leaves the column there, rather than stand reading nothing left
// until the dash's next tick ends the event; and an event set up again with its end already past, as a return after
// the end may find it, shows no badge at all.
TEST_F(DollarDashEndTest, TheBadgeNeverShowsAnEventWithNoTimeLeft) {
  StartAt(game, 66);
  // Monday noon: the first dash runs two days; the week's scheduled one follows it and ends at Thursday's midnight.
  constexpr int kToAMinuteBeforeThursday = 2 * 86400 + 12 * 3600 - 60;
  Play(fmt::format("until dollarDashBadgeButton\nskip {}", kToAMinuteBeforeThursday));
  for (const char* window : {"SpecialOfferWindow/CloseButton", "SpecialOffer_ManagerComboPack/closeButton",
                             "ChainedOfferPopup/btnClose", "DailyShortCalendarWindow/closeButton"}) {
    if (game.WaitUntil([&] { return Sees(window); }, 10)) Play(fmt::format("wait 1\ntap {}\nwait 1", window));
  }
  ASSERT_TRUE(game.WaitUntil([] { return Sees("dollarDashBadge"); }, 30)) << "the week's dash runs";
  bool shownAtTheEnd = false, setUpAtTheEnd = false;
  for (int frame = 0; frame < 60 * 90 && G::DollarDashManager->isEventAvailable; ++frame) {
    game.Wait(1.0f / 60);
    if (G::DollarDashManager->GetTimeRemaining() > 0) continue;
    shownAtTheEnd = shownAtTheEnd || Sees("dollarDashBadge");
    // Between the end and the tick that ends the event, as a set-up after a return meets an event already over.
    G::lobbyUI->dollarDashBadge->Setup(true);
    setUpAtTheEnd = setUpAtTheEnd || G::lobbyUI->dollarDashBadge->Owner()->ActiveSelf();
  }
  EXPECT_FALSE(shownAtTheEnd) << "the badge stood with its event's time run out";
  EXPECT_FALSE(setUpAtTheEnd) << "an event set up with its end past showed its badge";
  EXPECT_FALSE(G::DollarDashManager->isEventAvailable) << "the event ended";
}

// Back three days later, the first dash ended while the player was away, and it is still set up until the dash's
// next tick ends it: its badge does not show it meanwhile.
TEST_F(DollarDashEndTest, BackAfterTheFirstDashEndedTheBadgeShowsNoEndedEvent) {
  StartAt(game, 66);
  Play("until dollarDashBadgeButton\nskip 259200");
  bool endedEventSeen = false, endedEventMet = false;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    const bool ended = G::DollarDashManager->isEventAvailable && G::DollarDashManager->GetTimeRemaining() <= 0;
    endedEventMet = endedEventMet || ended;
    endedEventSeen = endedEventSeen || (ended && Sees("dollarDashBadge"));
    game.Wait(1.0f / 60);
  }
  ASSERT_TRUE(endedEventMet) << "the return did not meet the ended first dash still set up";
  EXPECT_FALSE(endedEventSeen) << "the badge showed the first dash after its end";
}

}  // namespace
