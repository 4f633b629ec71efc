#include "simulation/stations/customer_station_drag_area.h"

#include "engine/core/not_built.h"

void CustomerStationDragArea::OnPointerEnter(PointerEvent& event) { NOT_BUILT(); }

void CustomerStationDragArea::OnPointerExit(PointerEvent& event) { NOT_BUILT(); }

void CustomerStationDragArea::OnDrop(PointerEvent& event) { NOT_BUILT(); }

bool CustomerStationDragArea::TryTakeDraggedCustomer() {
  NOT_BUILT();
  return {};
}
