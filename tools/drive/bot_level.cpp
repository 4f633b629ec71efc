/*
 * Lists what the bot could do in a running level, reading the state of the game afresh on each
 * call and keeping nothing between calls. Tutorial taps come first, then drags that seat or move
 * customers, then taps that send the heroine to work. For the work, each seat's need is compared
 * with what she holds: a seat she can serve is tapped, and a missing item is traced back to the
 * station to visit next. Taps and grips alike are aimed by casting rays, so that a covered object
 * yields no move.
 */
#include "app/g.h"
#include "drive/bot_move.h"
#include "drive/on_screen.h"
#include "engine/input/event_system.h"
#include "engine/ui/screen_space.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_service.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/activation_station.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/garbage_bin_station.h"
#include "simulation/stations/interaction_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/station_click_area.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info_interfaces.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_ui_factory.h"

namespace {

using Moves = std::vector<BotMove>;

// The heroine is told one thing ahead at most, so that the bot decides on what it sees.
constexpr int kLongestQueue = 2;
// Stands in for the patience of a seat without a customer, which sorts it behind customers whose
// patience is below 1000.
constexpr float kCalmPatience = 1000;

const InventoryState& Hands() { return G::gameState->Inventory; }

// A point of the shape at which a finger lands on something that `accepts`.
std::optional<Vec2> PointOn(const Ref<SceneObject>& shape, const std::function<bool(const SceneObject&)>& accepts) {
  const auto rect = OnScreen::RectOf(shape);
  if (!rect) return std::nullopt;
  // Tries up to 15 points, the middle row first and the centre of each row before its sides. On a
  // shape from (100, 200) to (200, 300) the order starts (150, 250), (130, 250), (170, 250), (150,
  // 270).
  for (const float y : {0.5f, 0.7f, 0.3f, 0.85f, 0.15f}) {
    for (const float x : {0.5f, 0.3f, 0.7f}) {
      const Vec2 point = glm::mix(rect->min, rect->max, Vec2(x, y));
      const auto hits = EventSystem::RaycastAll(point);
      // Only the first hit counts: if something else lies on top at this point, the next point is
      // tried.
      if (!hits.empty() && accepts(*hits[0].object)) return point;
    }
  }
  return std::nullopt;
}

// Whoever sits on a station counts as part of it.
bool BelongsTo(const SceneObject& object, const Ref<Station>& station) {
  const auto customer = object.GetComponentInParent<Customer>();
  // The last test rules out a match of null with null: a customer without a seat would otherwise
  // belong to any station that is not a seat.
  return customer ? customer->CurrentSeat() == station.As<SeatStation>() && station.As<SeatStation>()
                  : object.GetComponentInParent<Station>() == station;
}

std::optional<Vec2> PointOn(const Ref<Station>& station) {
  for (const auto& area : station->Owner()->GetComponentsInChildren<StationClickArea>()) {
    if (auto point = PointOn(area->Owner(), [&](const SceneObject& hit) { return BelongsTo(hit, station); })) {
      return point;
    }
  }
  return std::nullopt;
}

// Takes a null station, which is how SourceOf says to wait. A station already in an assistant's
// queue is left out, so that it is not ordered twice.
void AddTap(Moves& moves, const Ref<Station>& station) {
  if (!station || !station->Tappable || G::assistantFactory->CheckAllQueuesForStation(station)) return;
  if (const auto point = PointOn(station)) moves.push_back({station->Owner(), *point});
}

// --- Seating

Ref<CustomerStation> FreeStationFor(const Customer& customer) {
  for (const auto& station : G::stationFactory->StationsOfKind<CustomerStation>()) {
    // The customer's own station counts as free here, which leaves it to CanStartUsingStation to
    // accept or refuse it.
    const bool isFree = !station->HasCustomer() || station->Customer == &customer;
    if (isFree && !station->IsRegister() && customer.CanStartUsingStation(station)) return station;
  }
  return nullptr;
}

void AddDrags(Moves& moves) {
  auto customers = G::customerFactory->spawnedCustomers;
  std::erase_if(customers, [](const Ref<Customer>& customer) { return !customer || !customer->CanBeDragged(); });
  // Moving one on from a station frees that station too.
  std::ranges::stable_sort(customers, {}, [](const Ref<Customer>& customer) {
    // False sorts before true, so a customer outside the waiting area with patience 60 comes
    // before a waiting one with 10; within each group the least patient leads.
    return std::pair(customer->IsAtWaitingArea(), customer->CurrentPatience());
  });
  for (const auto& customer : customers) {
    // No station is reserved for a customer, so two drags in the list may end at the same one.
    // They are alternatives, not a plan to carry out in full.
    const auto station = FreeStationFor(*customer);
    if (!station) continue;
    const auto grip = PointOn(customer->Owner(), [&](const SceneObject& hit) {
      return hit.GetComponentInParent<Customer>() == customer ||
             (customer->occupiedStation && BelongsTo(hit, customer->occupiedStation));
    });
    const Vec2 seat = ScreenSpace::ToScreen(station->Owner(), station->CustomerPosition()->Position());
    if (grip) moves.push_back({customer->Owner(), *grip, seat});
  }
}

// --- Items

ItemType ItemWantedAt(const SeatStation& seat) {
  if (seat.IsOccupiedByPet()) return seat.CustomerCompanionDistractor->IsSolvable ? ItemType::PetFood : ItemType::None;
  if (seat.IsCustomerDistractedByToddler()) return ItemType::ToddlerBalloon;
  // Waking someone takes no item, so it is reported as None, and AddWork then asks NeedsHelp,
  // which answers yes to it.
  return seat.RequestedItem() == ItemType::WakeUp ? ItemType::None : seat.RequestedItem();
}

Ref<ItemStation> CounterOf(ItemType item) {
  Ref<ItemStation> best;
  for (const auto& counter : G::stationFactory->StationsOfKind<ItemStation>()) {
    // The counter with the most items ready wins, and a tie keeps the earlier one: of counts 0, 2
    // and 2, the second counter is chosen.
    if (counter->ProducedItemType() == item && (!best || counter->ItemsProduced > best->ItemsProduced)) best = counter;
  }
  return best;
}

bool MayDiscard() {
  return !std::ranges::count(G::levelDataService->CurrentWinConstraints(), WinType::ItemDiscard,
                             &WinConstraints::winType);
}

// Where to go next for the item, which may be made from another. Null while there is only waiting to do.
Ref<Station> SourceOf(ItemType item) {
  const auto counter = CounterOf(item);
  if (!counter) return nullptr;
  const ItemType ingredient = counter->Station()->RequiredItemType();
  // Steps back along the recipe until an ingredient is in hand or none is needed. If A is made
  // from B and she lacks B, the answer is where B comes from; once she holds B, it is A's counter.
  if (ingredient != ItemType::None && !Hands().HasItem(ingredient)) return SourceOf(ingredient);
  // Full hands matter only for an item that needs no ingredient. She is then sent to the trash
  // can, or waits if the level has a win constraint on discarding.
  if (ingredient == ItemType::None && std::ssize(Hands().Items) >= InventoryState::MaxItems) {
    return MayDiscard() ? G::stationFactory->GetStationFromType(StationType::TrashCan) : nullptr;
  }
  return counter->ItemsProduced > 0 || counter->Station()->NeedsAssistant() ? counter : nullptr;
}

// --- Work

bool NeedsHelp(const Ref<SeatStation>& seat) {
  // A dirty seat is settled here alone: whatever else it asks for, it needs her only if there is
  // no dirt cleaner.
  if (seat->StationNeedsCleanUp()) return !G::assistantFactory->hasDirtCleaner;
  if (seat->RequestedItem() == ItemType::WakeUp) return true;
  const auto station = seat.As<CustomerStation>();
  if (!station || station->Assistant) return false;
  if (station->IsRegister()) return station->HasLineWaiting() || station->HasCustomer();
  return station->Customer && !station->InUse && !station->hasCustomerWaitingToBeMoved &&
         !station->Customer->IsThinking && !station->Customer->IsMovingToRegisterQueue;
}

bool NeedsSwitching(const Ref<Station>& station) {
  if (const auto heater = station.As<InteractionStation>()) return heater->NeedsAssistant;
  const auto perfume = station.As<ActivationStation>();
  return perfume && !perfume->IsActive() && !perfume->IsAutoActivation() &&
         G::customerFactory->CustomerIsInSpa("Smelly");
}

bool WillChangeHands(const PlayerAction& action) {
  return action.requiredItem != ItemType::None || !action.station.As<SeatStation>();
}

void AddWork(Moves& moves, const Assistant& heroine) {
  auto seats = G::stationFactory->StationsOfKind<SeatStation>();
  std::ranges::stable_sort(seats, {}, [](const Ref<SeatStation>& seat) {
    return seat->Customer ? seat->Customer->CurrentPatience() : kCalmPatience;
  });
  for (const auto& station : G::stationFactory->Stations) {
    if (NeedsSwitching(station)) AddTap(moves, station);
  }

  std::vector<ItemType> missing;
  for (const auto& seat : seats) {
    const ItemType item = ItemWantedAt(*seat);
    // A seat that wants no item is judged by NeedsHelp, any other by whether the item is in hand.
    // The items missing keep the order of the seats, so the least patient customer's is fetched
    // first.
    if (item == ItemType::None ? NeedsHelp(seat) : Hands().HasItem(item)) {
      AddTap(moves, seat);
    } else if (item != ItemType::None) {
      missing.push_back(item);
    }
  }
  // A queued action that may alter what she holds makes the present contents a poor guide to what
  // is still missing, so nothing is fetched until it is done.
  if (std::ranges::any_of(heroine.actionQueue, WillChangeHands)) return;
  for (const ItemType item : missing) AddTap(moves, SourceOf(item));
}

// --- Tutorials

// A player does what the dark screen leaves open: taps the station in its hole, or else taps to go on.
void AddTutorialTaps(Moves& moves) {
  for (const auto& overlay : G::tutorialUIFactory->Owner()->GetComponentsInChildren<TutorialHighlightUI>()) {
    if (!overlay->Owner()->ActiveInHierarchy() || overlay->Highlights().empty()) continue;
    for (const auto& station : G::stationFactory->Stations) {
      const auto point = station && station->Tappable ? PointOn(station) : std::nullopt;
      // Added directly and not through AddTap, so a station the lesson points at is offered even
      // if it is already queued.
      if (point && overlay->IsInCutOut(*point)) moves.push_back({station->Owner(), *point});
    }
  }
}

}  // namespace

std::vector<BotMove> LevelMoves() {
  Moves moves;
  AddTutorialTaps(moves);
  AddDrags(moves);
  const auto heroine = G::assistantFactory->GetPlayer();
  // With one action queued, work is still offered; with two, or without a heroine, the list holds
  // only tutorial taps and drags.
  if (heroine && heroine->ActionQueueCount() < kLongestQueue) AddWork(moves, *heroine);
  return moves;
}
