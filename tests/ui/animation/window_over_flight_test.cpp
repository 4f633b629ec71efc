// Coins flying to the lobby's counter, and a window that opens before they land.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "events/card_collection/card_collection_window.h"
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
// covers the flight rather than coins crossing its title. So do coins asked for while the window is open, when they
// fly to that hidden counter; coins flying to a counter in the window itself fly over it.
TEST_F(WindowOverFlightTest, AWindowCoversAFlightToACounterItHides) {
  Play("start-at 141\nuntil playButton\nwait 3");
  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  constexpr float kSlow = 20;
  const auto arrivals = std::make_shared<int>();
  Detach(flights->SpawnParticles(CurrencyType::Coins, nullptr, nullptr, kSlow, false, 0, false,
                                 [arrivals] { ++*arrivals; }));
  Play("wait 0.1");
  const Ref<AdForRewardWindow> window = G::uiRoot->AdForRewardWindow.GetWindow();
  Detach(window->Show());
  Play("until AdForReward\nwait 0.5");
  ASSERT_TRUE(Flight() && Flight()->ActiveInHierarchy()) << "the coins are still in the air";
  EXPECT_TRUE(UnderTheWindows(Flight()));

  Play("wait 10");
  EXPECT_GT(*arrivals, 0) << "the covered coins still land on the counter";
  Detach(flights->SpawnParticles(CurrencyType::Coins, nullptr, nullptr, kSlow));
  Play("wait 0.6");
  ASSERT_TRUE(Flight() && Flight()->ActiveInHierarchy());
  EXPECT_TRUE(UnderTheWindows(Flight())) << "coins asked for from the open window go under it to the hidden counter";

  Play("wait 10");
  Detach(flights->SpawnParticles(CurrencyType::Coins, nullptr, window->Owner(), kSlow));
  Play("wait 0.6");
  ASSERT_TRUE(Flight() && Flight()->ActiveInHierarchy());
  EXPECT_FALSE(UnderTheWindows(Flight())) << "coins flying to the open window itself fly over it";
}

// Gems bought in the shop that the card collections open fly to the lobby's gem counter once the purchase's thanks
// close: the collections window, still open, hides that counter, so they go under it rather than across its title.
TEST_F(WindowOverFlightTest, GemsBoughtFromTheCardCollectionsGoUnderThatWindow) {
  Play(
      "start-at 141\nuntil playButton\nwait 3\ntap cardsOpenButton\nuntil CardCollectionWindow\nwait 1"
      "\ntap shopButton\nwait 2\ntap TabCash\nwait 1\ntap gemsObject/_shopButtons#3\nwait 1\ntap buyButton\nwait 2"
      "\ntap \"Great!\"\nwait 0.3");
  ASSERT_TRUE(G::uiRoot->CardCollectionWindow.IfOpen()) << "the thanks close back onto the collections";
  const Ref<SceneObject> gems = G::uiRoot->canvas->Owner()->FindDescendant("flight_gemsPrefab");
  ASSERT_TRUE(gems && gems->ActiveInHierarchy()) << "the gems are in the air";
  EXPECT_TRUE(UnderTheWindows(gems));
}

}  // namespace
