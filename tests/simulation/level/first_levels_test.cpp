// The first levels cannot stall: no two guests there can each wait for the seat that the other holds, since every
// guest of a level goes between its treatments the same way round. Level 3 once sent one guest from the massage bed to
// the haircut chair and another the other way, and a player who seated both at once saw them wait for each other for
// good, as patience never runs out there, with nothing to tell that one dropped on the other's seat would change places
// with her.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/g.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/level_progress.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "support/game_test.h"

namespace {

// Two guests each done at a station and waiting there for the kind of station that the other holds: what is shown,
// else empty.
std::string TwoWaitingForEachOther() {
  std::vector<std::pair<Ref<Customer>, StationType>> waiting;
  for (const auto& station : G::stationFactory->StationsOfKind<CustomerStation>()) {
    const Ref<Customer> guest = station->Customer ? Ref<Customer>(station->Customer.Get()) : nullptr;
    if (guest && guest->IsWaitingToBeMovedFromStation && !guest->availableRequestedStations.empty())
      waiting.emplace_back(guest, station->StationType());
  }
  for (const auto& [one, held] : waiting) {
    for (const auto& [other, holds] : waiting) {
      const StationType wanted = one->availableRequestedStations.front();
      if (one != other && wanted == holds && other->availableRequestedStations.front() == held)
        return fmt::format("{} at the {} waits for the {}, which {} holds, waiting for the {}", one->Owner()->name,
                           EnumName(held), EnumName(wanted), other->Owner()->name, EnumName(held));
    }
  }
  return {};
}

class FirstLevels : public GameTest {
 protected:
  void Picture(const std::string& name) {
    if (const char* folder = std::getenv("SPA_TEST_PICTURES")) Play(fmt::format("shot {}/{}.png", folder, name));
  }
};

// Its two guests of two wishes seated at once: the first sent to the station she asks for as she comes, and the
// second, who comes while the first is still there, sent where she asks first the moment she asks, if it is free; then
// both served as fast as they may be. Neither is left waiting for the other.
TEST_F(FirstLevels, LevelThreeNeverStallsWhereItsTwoGuestsOfTwoWishesAreSeatedAtOnce) {
  Play("start-at 3\nwait 2");
  ASSERT_TRUE(G::levelProgress);
  const auto& guests = G::customerFactory->SpawnedCustomers();
  for (int step = 0; step < 800 && !(std::ssize(guests) >= 3 && guests[2]->occupiedStation); ++step)
    Play("play-for 0.5");
  ASSERT_TRUE(std::ssize(guests) >= 3 && guests[2]->occupiedStation) << "the first of the two at a station";
  const Ref<Customer> first = guests[2];
  const auto asks = [&](int index) {
    return std::ssize(guests) > index && guests[index]->IsAtWaitingArea() && guests[index]->CanBeDragged() &&
           !guests[index]->availableRequestedStations.empty();
  };
  for (int step = 0; step < 800 && !asks(3); ++step) Play("wait 0.25");
  ASSERT_TRUE(asks(3)) << "the second asks for a station";
  const Ref<Customer> second = guests[3];
  const Ref<CustomerStation> held = first->CachedOccupiedStation();
  ASSERT_TRUE(held && held->Customer == first) << "the first still holds her first station";
  for (const auto& station : G::stationFactory->StationsOfKind<CustomerStation>()) {
    if (station->StationType() == second->availableRequestedStations.front() && !station->HasCustomer()) {
      Play(fmt::format("drag {} {}\nwait 1", second->Owner()->name, station->Owner()->name));
      break;
    }
  }
  Picture("level_3_two_wishes");
  std::string stall;
  for (int seconds = 0; seconds < 400 && G::levelProgress->LevelState != LevelState::Done && stall.empty(); ++seconds) {
    Play("play-for 1");
    stall = TwoWaitingForEachOther();
  }
  EXPECT_EQ(stall, "");
  Picture("level_3_end");
  EXPECT_EQ(G::levelProgress->LevelState, LevelState::Done);
  EXPECT_TRUE(G::levelProgress->LevelPassed);
  EXPECT_EQ(G::levelProgress->LostRequestCount, 0);
}

}  // namespace
