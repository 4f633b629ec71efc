/*
 * Turns the pointer events of a customer drag into seating at the station that contains this area.
 * Hovering attaches the customer provisionally and leaving undoes it, while a drop tries to seat
 * the customer for good. The dragged customer is read from the customer factory on each event, so
 * nothing is stored here between events.
 */
#include "simulation/stations/customer_station_drag_area.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "presentation/stations/customer_status_ui.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/customers/event_system_extensions.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/customer_station.h"

REGISTER_CLASS(CustomerStationDragArea, Component);

namespace {

// Empty when no customer is being dragged, so each caller tests the result.
Ref<Customer> DraggedCustomer() { return G::customerFactory->draggedCustomer.As<Customer>(); }

// Gives one reason at most, and dirt comes before a pet when both are present.
void ExplainObstacle(const CustomerStation& station) {
  if (!station.customerStatusUi) return;
  if (station.StationNeedsCleanUp()) {
    station.customerStatusUi->ShowFloatingText(CustomerStatusEffectType::LeftDirtOnStations,
                                               CustomerCompanionType::None);
  } else if (station.IsOccupiedByPet()) {
    station.customerStatusUi->ShowFloatingText(CustomerStatusEffectType::CompanionOccupyStation,
                                               station.CustomerCompanionDistractor->CompanionType());
  }
}

}  // namespace

void CustomerStationDragArea::OnPointerEnter(PointerEvent&) {
  const auto customer = DraggedCustomer();
  const auto station = GetComponentInParent<CustomerStation>();
  // An occupied seat gives no preview, even where the drop could still end in a trade.
  if (!customer || !station || station->HasCustomer() || !customer->CanStartUsingStation(station)) return;
  customer->PreAttachToStation(station);
}

void CustomerStationDragArea::OnPointerExit(PointerEvent&) {
  if (const auto customer = DraggedCustomer()) customer->RemoveFromPreAttachedStation();
}

void CustomerStationDragArea::OnDrop(PointerEvent& event) {
  // The area hands over a callback whose result tells whether the drop was taken.
  EventSystemExtensions::ExecuteInteractionWithSmartPriority(
      event, Ref(this), [](const auto& area, PointerEvent&) { return area->TryTakeDraggedCustomer(); });
}

bool CustomerStationDragArea::TryTakeDraggedCustomer() {
  const auto customer = DraggedCustomer();
  const auto station = GetComponentInParent<CustomerStation>();
  if (!customer || !station) return false;
  ExplainObstacle(*station);
  // The first call needs an empty seat and the second an occupied one, so at most one of them can
  // move the customer.
  if (!station->TryApplyCustomer(customer) && !station->TryTradeCustomers(customer)) return false;
  G::ComboManager->CountStep(station, "Drop");
  return true;
}
