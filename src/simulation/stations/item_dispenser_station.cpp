#include "simulation/stations/item_dispenser_station.h"

#include "engine/core/not_built.h"

auto ItemDispenserStation::GetAvailableInteractionTransform() -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

void ItemDispenserStation::GetDispenserItem() { NOT_BUILT(); }

void ItemDispenserStation::OnStart() { NOT_BUILT(); }
