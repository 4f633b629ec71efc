// A bot plays through a week of the races as a player would, by taps alone, with days skipped between some levels: the
// first dollar dash, whose tiers come level after level, and the first win streak at level 60, the buff on Thursday,
// the spa rush on Sunday and the next week's dollar dash on Monday. Each race's prizes are claimed in the lobby, and
// the run ends with no stall and no logged error. The same run from level 10 to 100 is `start-at 10`, then `play-to`
// and `skip 86400` by turns.
#include "app/g.h"
#include "data/save/user_data.h"
#include "support/game_test.h"

namespace {

class RaceWeekBotTest : public GameTest {
 protected:
  static const UserData& Saved() { return *G::userData; }
};

TEST_F(RaceWeekBotTest, MeetsEveryRaceAndClaimsItsPrizes) {
  // The driver's first day is a Monday: the dollar dash and the win streak run from Monday to Wednesday. What a level
  // earns the lobby pays after it, while the bot goes on to the next.
  Play("start-at 60\nplay-to 61");
  EXPECT_LT(Saved().dollarDashData.currenteventClaimCount, 5) << "one level does not run the whole first dash";
  Play("play-to 66");
  EXPECT_GE(Saved().dollarDashData.currenteventClaimCount, 3) << "the first dash paid tier after tier as levels won";
  Play("skip 259200\nplay-to 71");
  EXPECT_TRUE(Saved().dollarDashData.hasDoneFTUE) << "the first dollar dash ended with its days";
  EXPECT_GE(Saved().loWinStreakData.trackingCyclesCompleted, 1) << "the win streak paid a prize";

  Play("skip 259200\nplay-to 76");
  EXPECT_GE(Saved().loWinStreakBuffData.milestoneIndexCheck, 1) << "Thursday's buff reached a milestone";

  Play("skip 86400\nplay-to 81");
  EXPECT_TRUE(Saved().loSpaRushData.allRewardClaimed) << "Sunday's spa rush paid all it had";
  EXPECT_GE(Saved().loSpaRushData.trackingCyclesCompleted, 1);

  Play("play-to 84");
  EXPECT_GE(Saved().dollarDashData.currenteventClaimCount, 1) << "Monday's dollar dash paid its first tiers";
  EXPECT_LT(Saved().dollarDashData.currenteventClaimCount, 8) << "and keeps tiers for the rest of its days";
}

}  // namespace
