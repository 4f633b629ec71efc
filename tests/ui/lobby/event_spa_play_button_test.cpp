// The Play button of the event spa's lobby once every level of the event is won: nothing is left to play, so the
// event's window opens in its completed state instead of a level.
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"

namespace {

using EventSpaPlayButton = TimeLimitedSpaTest;

TEST_F(EventSpaPlayButton, WithEveryLevelWonItOpensTheEventsCompletedWindow) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  Saved().currentLevel = G::timeLimitedSpaManager->totalLevel + 1;
  ASSERT_TRUE(G::timeLimitedSpaManager->AllLevelCleared());
  Play("tap playButton");
  Play("until TimeLimitedSpaIntroPopup/rootEnding\nwait 2");
  Picture("tls_completed_from_play");
  EXPECT_FALSE(Sees("TimeLimitedSpaPreLevelPopup"));
}

}  // namespace
