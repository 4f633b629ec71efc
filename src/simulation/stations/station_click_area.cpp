#include "simulation/stations/station_click_area.h"

#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/input/event_system.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/event_system_extensions.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station.h"

REGISTER_CLASS(StationClickArea, Component);

void StationClickArea::OnStart() { station = GetComponentInParent<Station>(); }

void StationClickArea::OnPointerClick(PointerEvent& event) { F::StationClicked(station, &event, stationClickPurpose); }

void StationClickArea::OnPotentialDrag(PointerEvent& event) {
  EventSystemExtensions::ExecuteInteractionWithSmartPriority(event, Ref(this),
                                                             std::mem_fn(&StationClickArea::TakeCustomer));
}

void StationClickArea::OnBeginDrag(PointerEvent& event) {
  smartDragCache = EventSystemExtensions::ExecuteInteractionWithSmartPriorityWithResult(
      event, Ref(this), std::mem_fn(&StationClickArea::PassDrag<IBeginDragHandler>));
}

void StationClickArea::OnDrag(PointerEvent& event) {
  if (smartDragCache) {
    smartDragCache->PassDrag<IDragHandler>(event);
  } else {
    EventSystemExtensions::ExecuteInteractionWithSmartPriority(event, Ref(this),
                                                               std::mem_fn(&StationClickArea::PassDrag<IDragHandler>));
  }
}

void StationClickArea::OnEndDrag(PointerEvent& event) {
  if (const auto area = std::exchange(smartDragCache, nullptr)) {
    area->ReleaseCustomer(event);
  } else {
    EventSystemExtensions::ExecuteInteractionWithSmartPriority(event, Ref(this),
                                                               std::mem_fn(&StationClickArea::ReleaseCustomer));
  }
}

template <class Handler>
void StationClickArea::PassEventToDraggedCustomer(PointerEvent& event) {
  if (Customer) EventSystem::Send<Handler>(Customer->Owner(), event);
}

bool StationClickArea::TakeCustomer(PointerEvent& event) {
  // A tap takes the customer too, and no end of a drag follows to let go of them.
  Customer = nullptr;
  const auto seat = station.As<CustomerStation>();
  if (!seat || !seat->Customer || !seat->Customer->CanBeDragged()) return false;
  Customer = seat->Customer;
  PassEventToDraggedCustomer<IPotentialDragHandler>(event);
  return true;
}

template <class Handler>
bool StationClickArea::PassDrag(PointerEvent& event) {
  PassEventToDraggedCustomer<Handler>(event);
  return Customer && Customer->IsBeingDragged;
}

bool StationClickArea::ReleaseCustomer(PointerEvent& event) {
  PassEventToDraggedCustomer<IEndDragHandler>(event);
  return bool(std::exchange(Customer, nullptr));
}
