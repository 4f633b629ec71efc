// The main loop's fixed steps, and the pause after which a return starts a new session.
#include "app/game_support.h"
#include "drive/start_at.h"
#include "services/tracking/tracking_data.h"
#include "services/tracking/tracking_handler.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"

namespace {

using MainLoopTest = GameTest;

// The remainder only runs a step once it is longer than one: a frame of exactly one step's length waits for the next.
TEST_F(MainLoopTest, AStepRunsOnlyWhenMoreThanAStepHasGathered) {
  Boot();
  const float step = G::fixedTimeStep;
  struct Frame {
    float seconds;
    float left;
  };
  G::dtBuff = 0;
  for (const auto& [seconds, left] : {Frame{step, step}, Frame{step, step}, Frame{0.05f - step, 0.002f}}) {
    G::DoUpdate(seconds);
    EXPECT_NEAR(G::dtBuff, left, 1e-5) << seconds;
  }
  G::dtBuff = 0;
  G::DoUpdate(0.3f);
  EXPECT_NEAR(G::dtBuff, 0.012f, 1e-5);
}

TEST_F(MainLoopTest, AReturnAfterMoreThanHalfAnHourStartsANewSession) {
  Boot();
  const auto session = [] { return G::gameSupport->trackingHandler->trackingData->sessionID; };
  const std::string before = session();
  Play("skip 1800");
  EXPECT_EQ(session(), before) << "half an hour away is the same session";
  Play("skip 1801");
  EXPECT_NE(session(), before);
}

// A return to the lobby after a day away opens what a session's start brings there and then, not after the next won
// level: the lobby's entry had taken the map's mark that the return looked for.
TEST_F(MainLoopTest, AReturnToTheLobbyAfterADayAwayOpensTheSessionStartPopupsAtOnce) {
  StartAt(game, 141);
  Play("until playButton\nwait 10");
  ASSERT_FALSE(G::popupHandler->HasAnyOpenPopups());
  Play("skip 90000");
  EXPECT_TRUE(StepUntil([] { return G::popupHandler->HasAnyOpenPopups(); }, 10));
}

}  // namespace

namespace {

using PauseWhileStartingTest = GameTest;

// The lobby shows its Play button a moment before the start has ended. A player who leaves in that moment and comes
// back two days later comes back to a new session, whose start opens its offers as after any long pause.
TEST_F(PauseWhileStartingTest, LeavingJustAfterTheLobbyShowsAndComingBackDaysLaterOpensTheSessionsStart) {
  StartAt(game, 141);
  Play("until playButton\nwait 2\nrestart\nuntil playButton");
  ASSERT_FALSE(G::gameReady) << "the start has ended before the Play button shows: the pause below meets no start";
  Play("skip 172800\nwait 15");
  EXPECT_TRUE(Sees("SpecialOfferWindow")) << "the session start's first offer";
}

}  // namespace
