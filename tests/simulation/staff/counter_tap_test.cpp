// The fourth level's smoothie counter, tapped while it is still blending.
#include "simulation/level/game_state.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/garbage_bin_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/station_factory.h"
#include "support/game_test.h"

namespace {

class CounterTapTest : public GameTest {
 protected:
  // The level has begun, and the counter blends its first smoothie by itself.
  void SetUp() override {
    // The short wait lets the blending start but not finish. The checks below pin that state, and
    // if one fails in SetUp the test body is not run.
    Play("start-at 4\nuntil PauseButton\nwait 1");
    counter = G::stationFactory->StationsOfKind<ItemStation>().front();
    heroine = G::assistantFactory->GetPlayer();
    ASSERT_TRUE(counter->IsItemBeingMade());
    ASSERT_EQ(counter->ItemsProduced, 0);
    ASSERT_TRUE(heroine->actionQueue.empty());
  }

  static const std::vector<ItemData>& Hands() { return G::gameState->Inventory.Items; }

  Ref<ItemStation> counter;
  Ref<Assistant> heroine;
};

// The tap comes before there is anything to take, so her action has to stay queued until the
// blender is done. A count of 0 at the end means the finished smoothie went into her hand.
TEST_F(CounterTapTest, WithNothingElseToDoSheWaitsForTheSmoothieAndTakesIt) {
  Play("tap station_smoothie_0");
  ASSERT_TRUE(StepUntil([&] { return !Hands().empty(); }, 10)) << "she stands at the counter with empty hands";
  EXPECT_EQ(Hands().front().Item, ItemType::Smoothie);
  EXPECT_EQ(counter->ItemsProduced, 0);
  EXPECT_TRUE(heroine->actionQueue.empty());
}

TEST_F(CounterTapTest, ATapElsewhereWhileSheWaitsSendsHerOn) {
  Play("tap station_smoothie_0");
  // The second tap must wait until she attends the counter; sent earlier, it would test a change
  // of mind on the way. Empty hands at the end show that the pick-up was dropped.
  ASSERT_TRUE(StepUntil([&] { return heroine->IsAttending; }, 10));
  Play("tap station_trash_can_0");
  ASSERT_TRUE(StepUntil([&] { return heroine->actionQueue.empty(); }, 10));
  EXPECT_TRUE(Hands().empty());
  EXPECT_TRUE(heroine->currentStation.As<GarbageBinStation>()) << "she went on to the bin";
}

}  // namespace
