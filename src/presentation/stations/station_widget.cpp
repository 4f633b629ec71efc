/*
 * Links a widget to one station and answers whether an item, a station type or another station
 * concerns it. Attach stores the station that those checks and the tap handler read, and pins the
 * widget over a point of the room.
 */
#include "presentation/stations/station_widget.h"

#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "presentation/widget_placement.h"
#include "simulation/stations/interaction_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_click_purpose.h"
#include "simulation/stations/station_type.h"

REGISTER_CLASS(StationWidget, Component);

void StationWidget::Attach(Ref<Station> owner, Vec3 worldPosition, Vec2 offset) {
  station = owner;
  WorldPin::Pin(Owner(), worldPosition, offset);
}

bool StationWidget::IsCorrectStation(const Ref<Station>& other) const { return station == other; }

bool StationWidget::Produces(ItemType item) const {
  const auto maker = station.As<ItemStation>();
  return maker && maker->ProducesItem(item);
}

// The cast comes first, so a station of another kind gives false even when its type is equal.
bool StationWidget::IsInteractionStation(StationType type) const {
  return station.As<InteractionStation>() && station->StationType() == type;
}

void StationWidget::SetVisibility(bool isVisible) {
  isShown = isVisible;
  canvasGroup->alpha = isVisible ? 1 : 0;
  // Alpha alone would leave an unseen widget catching taps.
  canvasGroup->interactable = canvasGroup->blocksRaycasts = isVisible;
}

void StationWidget::OnPointerClick(PointerEvent& event) {
  if (station) F::StationClicked(station, &event, StationClickPurpose::Interact);
}
