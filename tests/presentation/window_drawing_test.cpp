// On a software rasteriser the device meets every state that the game draws with as it is made, so that no window's
// opening frames compile a shader of their own. The daily calendar draws her figure within the mask of her disc, which
// neither the lobby nor its other windows draw within.
#include "drive/start_at.h"
#include "engine/host/screenshot.h"
#include "support/game_test.h"

namespace {

using WindowDrawingTest = GameTest;

TEST_F(WindowDrawingTest, AWindowWithHerFigureInAMaskOpensWithNoStateThatTheDeviceDidNotMeetAsItWasMade) {
  StartAt(game, 140);
  ForgetOffscreenStatesMet();
  const Connection drawn = game.afterFrame.Add([] { DrawOffscreen(); });
  Play("until playButton\nwait 1\ntap dailyCalendarButton\nuntil dailyClaimButton\nwait 1");
  drawn.Disconnect();
  EXPECT_EQ(TakeOffscreenStatesFirstMet(), 0);
}

}  // namespace
