// A level with its treatments taken, a customer waiting and an item in hand, as a player would see it.
#include "drive/on_screen.h"
#include "presentation/stations/station_presentation_factory.h"
#include "presentation/stations/station_timer_ui.h"
#include "simulation/level_events/control_events.h"
#include "simulation/level_events/item_events.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "support/game_test.h"

namespace {

class CrowdedLevelTest : public GameTest {
 protected:
  static void Perform(const Ref<LevelEvent>& event) { Detach(G::levelEventControllers->GetController(event)->Run({})); }

  // The fifth level has two treatments and a counter.
  void Crowd() {
    Play("play-to 5\ntap LevelIntro\nwait 2");
    for (const auto& station : G::stationFactory->StationsOfKind<CustomerStation>()) {
      if (station->IsRegister()) continue;
      const auto seat = New<SpawnAndAssignNextCustomer>();
      seat->assignStation = station->StationType();
      Perform(seat);
      StepSeconds(1);
    }
    Perform(New<SpawnNextCustomer>());
    const auto item = New<ItemAddedEvent>();
    item->itemType = ItemType::Smoothie;
    Perform(item);
    StepSeconds(6);
  }
};

TEST_F(CrowdedLevelTest, TheHeroineWaitsWhereNoStationsWidgetCoversHer) {
  Boot();
  Crowd();
  const auto heroine = OnScreen::RectOf(G::assistantFactory->GetPlayer()->Owner());
  ASSERT_TRUE(heroine);
  int widgets = 0;
  for (const auto& timer : G::stationPresentationFactory->stationTimers) {
    if (!timer || !timer->Owner()->ActiveInHierarchy()) continue;
    const auto widget = OnScreen::RectOf(timer->Owner());
    if (!widget) continue;
    ++widgets;
    const bool apart = widget->max.x < heroine->min.x || heroine->max.x < widget->min.x ||
                       widget->max.y < heroine->min.y || heroine->max.y < widget->min.y;
    EXPECT_TRUE(apart) << timer->Owner()->name;
  }
  EXPECT_GT(widgets, 0);
}

}  // namespace
