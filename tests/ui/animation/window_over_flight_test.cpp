// Coins flying to the lobby's counter, and a window that opens before they land.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "services/ads/ad_for_reward_window.h"
#include "support/game_test.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

namespace {

class WindowOverFlightTest : public GameTest {
 protected:
  static Ref<SceneObject> Flight() { return G::uiRoot->canvas->Owner()->FindDescendant("flight_coins"); }
  static bool UnderTheWindows(const Ref<SceneObject>& flight) {
    return flight && flight->ActiveInHierarchy() && flight->IsChildOf(G::uiRoot->flightsBelowWindows.Get());
  }
};

// The flight was asked for in the lobby and flies to the counter in the top bar, which the window hides: the window
// covers the flight rather than coins crossing its title. A flight asked for from the window itself flies over it.
TEST_F(WindowOverFlightTest, AWindowThatOpensAfterAFlightWasAskedForCoversIt) {
  Play("start-at 141\nuntil playButton\nwait 3");
  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  constexpr float kSlow = 20;
  const auto arrivals = std::make_shared<int>();
  Detach(flights->SpawnParticles(CurrencyType::Coins, nullptr, nullptr, kSlow, false, 0, false,
                                 [arrivals] { ++*arrivals; }));
  Play("wait 0.1");
  Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show());
  Play("until AdForReward\nwait 0.5");
  ASSERT_TRUE(Flight() && Flight()->ActiveInHierarchy()) << "the coins are still in the air";
  EXPECT_TRUE(UnderTheWindows(Flight()));

  Play("wait 10");
  EXPECT_GT(*arrivals, 0) << "the covered coins still land on the counter";
  Detach(flights->SpawnParticles(CurrencyType::Coins, nullptr, nullptr, kSlow));
  Play("wait 0.6");
  ASSERT_TRUE(Flight() && Flight()->ActiveInHierarchy());
  EXPECT_FALSE(UnderTheWindows(Flight())) << "coins asked for from the open window fly over it";
}

}  // namespace
