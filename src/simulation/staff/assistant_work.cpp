// What an assistant does on reaching each kind of station, and how long it stays there.
#include "simulation/staff/assistant.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/level/game_state.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/activation_station.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/garbage_bin_station.h"
#include "simulation/stations/interaction_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_click_purpose.h"
#include "simulation/stations/switch_station.h"
#include "simulation/stations/waiting_station.h"

namespace {

bool Carries(ItemType item) { return G::inventoryService->ContainsItem(item); }

// The occupied check has to come first, since the distractor is dereferenced on the strength of
// it.
bool HasSolvablePet(const Station& station) {
  return station.IsOccupiedByPet() && station.CustomerCompanionDistractor->IsSolvable;
}

// Wider than what StartChore takes on: a pet that is not solvable counts here too.
bool HasChore(const SeatStation& station) {
  return station.StationNeedsCleanUp() || station.IsOccupiedByPet() || station.IsCustomerDistractedByToddler();
}

// Waking a customer is requested like an item but needs nothing in the hands, so it must not go
// through Require.
bool IsHandItem(ItemType item) { return item != ItemType::None && item != ItemType::WakeUp; }

}  // namespace

Assistant::Arrival Assistant::Arrive() {
  const Ref<Station> target = stationTarget;
  if (const auto station = target.As<CustomerStation>()) return ArriveAt(*station);
  if (const auto station = target.As<WaitingStation>()) return ArriveAt(*station);
  if (const auto station = target.As<ItemStation>()) return ArriveAt(*station);
  // A station that does need someone falls through, so that a target which is also a switch still
  // gets its arrival call.
  if (const auto station = target.As<InteractionStation>(); station && !station->NeedsAssistant) return GiveUp();
  if (const auto station = target.As<SwitchStation>()) return AssignedIf(station->AssistantArrived(this));
  if (target.As<GarbageBinStation>() && IsPlayer) G::inventoryService->Clear();
  return Arrival::Unassigned;
}

Assistant::Arrival Assistant::ArriveAt(CustomerStation& station) {
  if (const auto chore = StartChore(station)) return *chore;
  // An entry queued because of a pet or toddler does not turn into a treatment when that companion
  // has gone by now.
  if (station.Assistant || station.InUse || FirstActionQueue().isSolvingCustomerCompanion) return Arrival::Unassigned;
  if (station.Customer && station.Customer->IsThinking) return GiveUp();

  const ItemType item = station.RequestedItem();
  // A manager does not start work on a seat that wants something. If the item is missing, the
  // failed request is raised without a shrug; if it is there, nothing happens.
  if (!IsPlayer && item != ItemType::None) {
    if (!Carries(item)) FailedToRequestItem(item, false);
    return Arrival::Unassigned;
  }
  // Without the item Require has already shrugged, so the frame ends. No wish, or a wish to be
  // woken, goes straight to StartWork.
  return IsHandItem(item) && !Require(item) ? Arrival::EndsFrame : StartWork(station);
}

Assistant::Arrival Assistant::ArriveAt(WaitingStation& station) {
  if (!IsPlayer && !IsDirtCleaner) return Arrival::Unassigned;
  if (const auto chore = StartChore(station)) return *chore;
  const ItemType item = station.RequestedItem();
  if (item == ItemType::None || !IsPlayer) return Arrival::Unassigned;
  // A request was found above, so a customer is taken to be present.
  if (station.Customer->IsThinking) return GiveUp();
  if (item == ItemType::WakeUp) return StartWork(station);
  if (!Require(item)) return Arrival::EndsFrame;
  station.TryDeliverCarriedItem();
  return Arrival::Unassigned;
}

Assistant::Arrival Assistant::ArriveAt(ItemStation& station) {
  const auto info = station.Station();
  if (!info) return Arrival::EndsFrame;
  // A kind named for both picking up and making does both in one visit: it takes a finished item
  // if there is one, and otherwise shows the failed pick-up and goes on to make one below.
  if (Info() == info->ItemPickUpAssistant()) {
    if (const auto item = station.TryGetItem()) {
      if (TakeItem(station, *item)) StationReset(nullptr);
      return Arrival::EndsFrame;
    }
    if (WillWaitForItem(station)) return Arrival::Assigned;
    F::ItemRequestFailedAnimation(info->ProducedItemType(), false, 0, StationClickPurpose::PickUp);
  }
  if (Info() != info->ItemMakingAssistant()) return Arrival::Unassigned;
  // Comes before the check for the ingredient, so a full counter gives a plain shrug and no failed
  // request.
  if (station.IsAtMaxItems()) return GiveUp();
  if (!info->NeedsAssistant()) return Arrival::Unassigned;
  if (info->RequiredItemType() != ItemType::None && !Require(info->RequiredItemType())) return Arrival::EndsFrame;
  return AssignedIf(station.SetItemStartTime());
}

// An empty result lets the caller go on to the customer, while Unassigned ends the visit: a
// manager at a dirty seat does not start a treatment there either. Dirt goes before a pet, and a
// pet before a toddler.
std::optional<Assistant::Arrival> Assistant::StartChore(SeatStation& station) {
  if (station.StationNeedsCleanUp()) {
    if (!IsPlayer && !IsDirtCleaner) return Arrival::Unassigned;
    const Arrival arrival = StartWork(station);
    // Counts whatever the arrival turned out to be, so cleaning that takes no time adds its step
    // too.
    if (IsPlayer) G::ComboManager->CountStep(&station, "CleanUp");
    if (IsDirtCleaner) G::audioPlayer->PlayOneShot(AudioType::customerstatus_dirt_cleaner);
    return arrival;
  }
  if (HasSolvablePet(station)) return CalmCompanion(station, ItemType::PetFood, "SolvePet");
  if (station.IsCustomerDistractedByToddler()) return CalmCompanion(station, ItemType::ToddlerBalloon, "SolveToddler");
  return std::nullopt;
}

Assistant::Arrival Assistant::CalmCompanion(SeatStation& station, ItemType treat, std::string_view comboSource) {
  if (!IsPlayer) return Arrival::Unassigned;
  if (!Require(treat)) return Arrival::EndsFrame;
  // Played before the work starts, because work without a duration is over by the time StartWork
  // returns.
  if (station.CustomerCompanionDistractor) station.CustomerCompanionDistractor->PlaySolvingSFX();
  const Arrival arrival = StartWork(station);
  G::ComboManager->CountStep(&station, comboSource);
  return arrival;
}

Assistant::Arrival Assistant::StartWork(SeatStation& station) {
  const bool assigned = station.AssistantArrived(this, false);
  // Work that takes no time has sent it on to its next action already.
  return stationTarget == &station ? AssignedIf(assigned) : Arrival::EndsFrame;
}

Assistant::Arrival Assistant::GiveUp() {
  Shrug();
  return Arrival::EndsFrame;
}

bool Assistant::Require(ItemType item) {
  if (Carries(item)) return true;
  FailedToRequestItem(item, true);
  return false;
}

bool Assistant::TakeItem(ItemStation& station, ItemType item) {
  // FinalizeGetItem runs only once the inventory has accepted the item; a refusal leaves that step
  // undone.
  if (G::inventoryService->TryAddItem(station.Station()->RequiredItemType(), item)) {
    station.FinalizeGetItem();
    return true;
  }
  Shrug();
  // With one item held, a refusal gives the shrug alone; from two on, the full inventory is shown
  // as well.
  if (G::gameState->Inventory.Items.size() > 1) G::hudPresentationFactory->OnInventoryFull();
  return false;
}

// --- Staying

bool Assistant::MustStay(Ref<Station> target, bool wasAssigned) {
  // The first type that fits decides, and a target of none of these types holds nobody.
  if (const auto station = target.As<CustomerStation>()) return CustomerStationAction(*station, wasAssigned);
  if (const auto station = target.As<ItemStation>()) return ItemStationAction(*station, wasAssigned);
  if (const auto station = target.As<InteractionStation>()) return InteractionStationAction(*station, wasAssigned);
  if (const auto station = target.As<WaitingStation>()) return WaitingStationAction(*station, wasAssigned);
  if (const auto station = target.As<ActivationStation>()) return ActivationStationAction(*station, wasAssigned);
  return false;
}

void Assistant::AttendChore(SeatStation& station) {
  if (station.StationNeedsCleanUp() && (IsDirtCleaner || (IsPlayer && !G::assistantFactory->hasDirtCleaner)))
    IsAttending = true;
  if (!IsPlayer) return;
  // The treat must be in the inventory at this moment too, not just on arrival, or she does not
  // begin to attend.
  if (HasSolvablePet(station) && Carries(ItemType::PetFood)) {
    IsAttending = true;
    G::customerPresentationFactory->HideCustomerCompanionBubble(station.CustomerCompanionDistractor);
  }
  if (station.IsCustomerDistractedByToddler() && Carries(ItemType::ToddlerBalloon)) IsAttending = true;
}

bool Assistant::CustomerStationAction(CustomerStation& station, bool wasAssigned) {
  if (wasAssigned) {
    // A customer who is waiting to be moved is no reason to attend, but a chore at the same
    // station still is.
    if (station.Customer && !station.hasCustomerWaitingToBeMoved) IsAttending = true;
    AttendChore(station);
  }
  // Not tied to being assigned: while the station is not hers, she tries to hand over what she
  // carries on each call.
  if (station.Assistant != this && IsPlayer) {
    if (station.RequestedItem() == ItemType::WakeUp) station.SetAssistance(true);
    station.TryDeliverCarriedItem();
  }
  if (!IsAttending) return false;
  if (HasChore(station)) return true;
  // At a treatment seat the customer alone is enough to stay. At a register with nobody in line,
  // she stays only while AssistingStation says so.
  return station.Customer && (station.AssistingStation() || !station.IsRegister() || station.HasLineWaiting());
}

// A counter that makes its items by itself: with nothing else to do she waits for the one on its way.
bool Assistant::WillWaitForItem(const ItemStation& station) const {
  // The count includes the current action, so 1 means that nothing follows it. Queueing another
  // makes it 2 and ends the wait.
  return !station.Station()->NeedsAssistant() && station.IsItemBeingMade() && ActionQueueCount() == 1;
}

bool Assistant::AwaitItem(ItemStation& station, bool wasAssigned) {
  if (wasAssigned) IsAttending = true;
  if (!IsAttending) return false;
  if (const auto item = station.TryGetItem()) {
    // The result is ignored on purpose of leaving: with full hands she shrugs and the wait ends
    // all the same.
    TakeItem(station, *item);
    return false;
  }
  return WillWaitForItem(station);
}

bool Assistant::ItemStationAction(ItemStation& station, bool wasAssigned) {
  const auto info = station.Station();
  if (!info) return false;
  if (!info->NeedsAssistant()) return Info() == info->ItemPickUpAssistant() && AwaitItem(station, wasAssigned);
  // The single equals sign marks the worker as attending and returns true in one go.
  if (station.IsItemBeingMade() && (wasAssigned || IsAttending)) return IsAttending = true;
  if (station.AutoTakeItem()) {
    if (const auto item = station.TryGetItem()) TakeItem(station, *item);
  }
  // The next item is started only while there is room and no other action is queued, so a second
  // entry in the queue ends the series after the current item.
  const bool makesAnother = Info() == info->ItemMakingAssistant() && station.ContinuousItemMaking() &&
                            !station.IsAtMaxItems() && ActionQueueCount() == 1;
  if (makesAnother) station.SetItemStartTime();
  return makesAnother;
}

bool Assistant::InteractionStationAction(InteractionStation& station, bool wasAssigned) {
  // A station that still has its assistant carries on even when NeedsAssistant is false.
  if (!station.NeedsAssistant && !station.Assistant) return false;
  if (wasAssigned) IsAttending = true;
  return IsAttending && station.AssistantInteracting();
}

bool Assistant::WaitingStationAction(WaitingStation& station, bool wasAssigned) {
  const bool isAsleep = station.RequestedItem() == ItemType::WakeUp;
  if (wasAssigned) {
    AttendChore(station);
    if (isAsleep && IsPlayer) IsAttending = true;
  }
  // A seat lets go of its assistant after each chore; for a further one it arrives anew.
  if (IsAttending && !station.Assistant && (HasChore(station) || isAsleep)) {
    // Returning true with the flag lowered keeps the worker here without attending, for instance
    // when the dirt is gone but a toddler remains.
    IsAttending = false;
    return true;
  }
  return IsAttending && (HasChore(station) || isAsleep);
}

bool Assistant::ActivationStationAction(ActivationStation& station, bool wasAssigned) {
  // Nothing here lowers IsAttending, so the stay lasts until the station has no assistant any
  // more.
  if (!station.Assistant) return false;
  if (wasAssigned) station.IsActivating = IsAttending = true;
  return IsAttending;
}
