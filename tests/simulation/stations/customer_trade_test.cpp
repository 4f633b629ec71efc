// Two customers who each sit on the station that the other wants change places when one is dropped on the other's,
// unless one of them would leave a mark on the station she leaves: the mark is left as she walks away, never on a
// trade.
#include <filesystem>

#include "app/g.h"
#include "data/db/spawn_rows.h"
#include "engine/scene/scene_object.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/stations/customer_station.h"
#include "support/game_test.h"

namespace {

// The third level with its last guest, the Athlete, sent from the haircut to the massage, the other way round from
// Karen, as the level once sent them: the first levels now send their guests between treatments one way round only,
// but a later level may draw two guests who go opposite ways.
constexpr const char* kTheThirdLevel = "start-at 3\nuntil LevelIntro";

void SendTheAthleteTheOtherWayRound() {
  int sent = 0;
  for (CustomerSpawnConfig& config : G::customerFactory->customerSpawnConfigs) {
    if (config.customerInfoKey != "Athlete" || config.tasks.size() != 4) continue;
    std::swap(config.tasks[1], config.tasks[2]);
    ++sent;
  }
  ASSERT_EQ(sent, 1) << "the Athlete, who comes for a massage and a haircut";
}

// Its first moves then: Karen lies on the massage bed and wants the haircut chair, where the Athlete sits, done with
// his cut and wanting the massage bed.
constexpr const char* kKarenAndTheAthleteEachWantTheOthersSeat =
    "tap LevelIntro\nwait 12\n"
    "drag customer_GamerGirl station_hair_cut_0\ndrag customer_Granny station_massage_0\n"
    "tap station_hair_cut_0\nwait 6\ntap station_massage_0\nwait 12\n"
    "tap station_cash_register_0\nwait 4\ntap station_cash_register_0\nwait 8\n"
    "drag customer_Karen station_massage_0\ntap station_massage_0\nwait 12\n"
    "drag customer_Athlete station_hair_cut_0\nwait 20\ntap station_hair_cut_0\nwait 30";

Ref<Customer> Named(const std::string& name) {
  for (const Ref<Customer>& customer : G::customerFactory->spawnedCustomers) {
    if (customer && customer->Owner()->name == name) return customer;
  }
  return nullptr;
}

// A customer done at a station is not on it but beside it, and still holds it.
std::string SeatOf(const Ref<Customer>& customer) {
  const Ref<CustomerStation> station = customer ? customer->CachedOccupiedStation() : nullptr;
  return station && station->Customer == customer ? station->Owner()->name : "";
}

class CustomerTradeTest : public GameTest {};

TEST_F(CustomerTradeTest, TheyChangePlacesUnlessOneWouldLeaveAMarkOnHerStation) {
  struct Case {
    CustomerStatusEffectType mark;
    bool traded;
  };
  using enum CustomerStatusEffectType;
  for (const auto& [mark, traded] :
       {Case{None, true}, Case{LeftDirtOnStations, false}, Case{LeftBonusMultiplyIncome, false}}) {
    SCOPED_TRACE(EnumName(mark));
    if (game.IsRunning()) {
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
    }
    Play(kTheThirdLevel);
    SendTheAthleteTheOtherWayRound();
    Play(kKarenAndTheAthleteEachWantTheOthersSeat);
    const Ref<Customer> karen = Named("customer_Karen"), athlete = Named("customer_Athlete");
    ASSERT_EQ(SeatOf(karen), "station_massage_0");
    ASSERT_EQ(SeatOf(athlete), "station_hair_cut_0");
    ASSERT_TRUE(karen->IsWaitingToBeMovedFromStation);
    ASSERT_TRUE(athlete->IsWaitingToBeMovedFromStation);
    if (mark != None) {
      const auto status = New<CustomerStatusObject>();
      status->name = "TradeTestMark";
      status->effectType = mark;
      status->amount = 100;
      G::customerStatusManager->AddInEffectStatus(karen, {status});
    }

    Play("drag customer_Karen station_hair_cut_0\nwait 1");
    EXPECT_EQ(SeatOf(karen), traded ? "station_hair_cut_0" : "station_massage_0");
    EXPECT_EQ(SeatOf(athlete), traded ? "station_massage_0" : "station_hair_cut_0");
  }
}

}  // namespace
