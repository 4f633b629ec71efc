/*
 * Holds the customer, tag and delivery handling that concrete seats build on. Changes to
 * StationTags drive the status visual through a listener set up in OnStart, so code here edits the
 * tags and leaves the visual to follow. A delivery runs from TryDeliverCarriedItem through the
 * inventory to the subclass's DeliverItemToCustomer.
 */
#include "simulation/stations/seat_station.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/core/observable_list.h"
#include "engine/scene/scene_object.h"
#include "presentation/stations/customer_status_station_visual.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/staff/inventory_state.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_tag.h"
#include "ui/widgets/string_hash.h"

REGISTER_CLASS(SeatStation, Station);

// An empty seat answers None, so callers may ask without checking for a customer first.
ItemType SeatStation::RequestedItem() const { return Customer ? Customer->RequestedItem : ItemType::None; }

bool SeatStation::IsCustomerDistractedByToddler() const { return Customer && Customer->IsDistractedByToddler; }

bool SeatStation::CanTakeDelivery() const {
  // Both flags must be set to block a delivery. LetCustomerChangeMind clears the second one, which
  // reopens the seat even if the customer is still thinking.
  return Customer && !(Customer->IsThinking && Customer->RequestedItemRandomized);
}

void SeatStation::OnStart() {
  HideAllTags();
  StationTags.changed.Add(this, [this](ListChange change, int, const StringHash& tag) {
    if (change == ListChange::Reset) {
      // A reset concerns the whole list and not one tag, so everything is hidden.
      HideAllTags();
    } else if (change != ListChange::Replace) {
      // Add shows the tag and the remaining kinds of change hide it; a replacement leaves the
      // visual as it is.
      ShowTag(tag, change == ListChange::Add);
    }
  });
}

void SeatStation::ShowTag(const std::string& tag, bool shown) {
  if (!customerStatusStationVisual) return;
  if (shown) {
    customerStatusStationVisual->TryShow(this, tag);
  } else {
    customerStatusStationVisual->Hide(tag);
  }
}

void SeatStation::HideAllTags() {
  if (customerStatusStationVisual) customerStatusStationVisual->HideAll();
}

void SeatStation::Seat(Ref<::Customer> customer) {
  Customer = customer;
  // The id is kept apart from the customer reference because the cleaning time for left dirt is
  // looked up by it, without needing the customer to be there still.
  lastCustomerId = customer->CustomerId;
  if (customer->companion) CustomerCompanion = customer->companion;
}

void SeatStation::AcknowledgeDelivery() {
  // Needs a seated customer. Waking someone up earns no like, but the delivery signal is sent all
  // the same.
  if (RequestedItem() != ItemType::WakeUp) Customer->TryAddCustomerLike();
  F::StationItemDelivered(Customer, RequestedItem());
}

void SeatStation::LetCustomerChangeMind() {
  G::customerStatusManager->TrySetActiveToggleableStatusEffectType(Customer, "Indecisive", true);
  Customer->RequestedItemRandomized = false;
}

void SeatStation::HideIcon(const std::string& icon) { F::StationIconSetSignal(this, false, icon, Vec3(0)); }

float SeatStation::LeftDirtCleanupDuration() {
  return G::customerStatusManager->GetDirtLeftByCustomerCleanupDuration(lastCustomerId, this);
}

float SeatStation::CompanionCleanupDuration() {
  if (!CustomerCompanionDistractor) return 0;
  return G::customerStatusManager->GetCompanionOccupyStationCleanupDuration(CustomerCompanionDistractor->CustomerId(),
                                                                            this);
}

void SeatStation::FinishCleanUp(const std::string& tag) {
  // Removing the tag also hides its visual, through the listener from OnStart.
  StationTags.Remove(tag);
  // Only dirt left by a customer is reported to the assistants' factory; other tags end with their
  // removal.
  if (tag == StationTag::DIRT_LEFT_BY_CUSTOMER_STATUS) G::assistantFactory->FinishedCleaning(this);
}

void SeatStation::SolvePet() {
  G::inventoryService->TryRemoveItem(ItemType::PetFood, ItemModifyType::Delivered);
  if (const auto pet = CustomerCompanionDistractor) pet->SetPetSolved(true);
}

void SeatStation::SolveToddler() {
  G::inventoryService->TryRemoveItem(ItemType::ToddlerBalloon, ItemModifyType::Delivered);
  if (const auto toddler = CustomerCompanionDistractor) toddler->SetToddlerSolved(true);
}

bool SeatStation::TryDeliverCarriedItem() {
  if (RequestedItem() == ItemType::None || !CanTakeDelivery()) return false;
  // Taking the item out of the inventory comes last among the checks, because it changes state: if
  // a later check could still refuse, the item would be gone without having been delivered. A
  // failed removal means that nothing is handed over.
  if (!G::inventoryService->TryRemoveItem(RequestedItem(), ItemModifyType::Delivered)) return false;
  DeliverItemToCustomer();
  return true;
}
