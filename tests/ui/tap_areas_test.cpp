// Buttons whose touch area is the box they stand in, with no picture of their own, take taps only on what they
// show: a tap beside the picture, still inside that box, reaches what lies behind.
#include "drive/on_screen.h"
#include "support/game_test.h"
#include "ui/results/level_finished_window_factory.h"

namespace {

class TapAreasTest : public GameTest {
 protected:
  // The button takes a tap at the middle of its picture and none just outside the picture, on each side.
  static void ExpectTapsOnlyOn(std::string_view button, std::string_view picture) {
    const Ref<SceneObject> target = OnScreen::Find(button);
    const auto shown = OnScreen::RectOf(OnScreen::Find(picture));
    ASSERT_TRUE(target && shown) << button;
    constexpr float kBeside = 8;
    EXPECT_EQ(OnScreen::TapTargetAt(shown->Center()), target) << button;
    const Vec2 beside[] = {{shown->min.x - kBeside, shown->Center().y},
                           {shown->max.x + kBeside, shown->Center().y},
                           {shown->Center().x, shown->min.y - kBeside},
                           {shown->Center().x, shown->max.y + kBeside}};
    for (const Vec2& point : beside) {
      EXPECT_NE(OnScreen::TapTargetAt(point), target) << button << " at " << point.x << ", " << point.y;
    }
  }
};

// The piggy bank beside a won level's result opens the bank from within its own pot, bar and caption.
TEST_F(TapAreasTest, ThePiggyBankBesideAWonLevelTakesTapsWithinItself) {
  EnterLevel(30);
  Play("wait 2");
  G::levelFinishedWindowFactory->OnLevelEnded({}, true, 1, {}, {}, G::levelProgress, 0, 0);
  Play("until Victory\nuntil openPiggyBankButton\nwait 3");
  ExpectTapsOnlyOn("openPiggyBankButton", "piggyBadge");
}

// Out of customers, the offer's badge beside the near-miss window takes taps on its disc alone, as the lobby's badges
// do.
TEST_F(TapAreasTest, TheMoreCustomersBadgeTakesTapsOnItsDiscAlone) {
  EnterLevel(40);
  Play(R"(wait 100
until NearMiss
tap buyTokens
until-gone NearMiss
wait 100
until NearMiss
until moreCustomersBadge
wait 1)");
  ExpectTapsOnlyOn("moreCustomersBadge", "moreCustomersBadge/Disc");
}

// A locked reward of the spa pass answers taps on its own cell, never on the claim of the cell beside it.
TEST_F(TapAreasTest, ALockedPassRewardLeavesTheClaimBesideItToItsOwnCell) {
  Play("start-at 140\nuntil playButton\nwait 2\ntap spaPassBadge\nuntil SpaPassWindow\nwait 2");
  const Ref<SceneObject> claim = OnScreen::Find("FreeCell/CollectButton");
  const auto claimRect = OnScreen::RectOf(claim);
  ASSERT_TRUE(claimRect) << "tier 0's free reward waits";
  for (const Vec2& point :
       {claimRect->Center(), claimRect->max - Vec2(4, 4), Vec2(claimRect->max.x - 4, claimRect->min.y + 4)}) {
    EXPECT_EQ(OnScreen::TapTargetAt(point), claim) << point.x << ", " << point.y;
  }
  ExpectTapsOnlyOn("PremiumCell/LockedButton", "PremiumCell");
}

}  // namespace
