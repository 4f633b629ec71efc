/*
 * Extends the item station with automatic use by customers: OnStart shares the upgrade's setting
 * with the customer status manager, and the other methods hand out standing points and balloons.
 */
#include "simulation/stations/item_dispenser_station.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "simulation/customers/customer_status_manager.h"

REGISTER_CLASS(ItemDispenserStation, ItemStation);

void ItemDispenserStation::OnStart() {
  ItemStation::OnStart();
  IsAutoActivation = UpgradeInfo().AutoActivation;
  if (stationType == ::StationType::CustomerStatusBalloon)
    G::customerStatusManager->isToddlerBalloonAuto = IsAutoActivation;
  if (stationType == ::StationType::CustomerStatusPetFood) G::customerStatusManager->isPetFoodAuto = IsAutoActivation;
}

Ref<SceneObject> ItemDispenserStation::GetAvailableInteractionTransform() {
  if (autoInteractionTransforms.empty()) return playerInteractionPosition;
  // The index keeps growing and the remainder wraps it, so three points are given as 0, 1, 2, 0.
  return autoInteractionTransforms[currSelectedIndex++ % autoInteractionTransforms.size()];
}

void ItemDispenserStation::GetDispenserItem() {
  if (stationType != ::StationType::CustomerStatusBalloon) return;
  CacheBalloonLook();
  // With no delay, a full counter starts its next balloon at once.
  RemoveTopItem(0);
}
