/*
 * Copies the upgrade's automatic activation into the station on creation and, for the balloon
 * type, into the customer status manager too.
 */
#include "simulation/stations/dispenser_station.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "simulation/customers/customer_status_manager.h"

REGISTER_CLASS(DispenserStation, ApplianceStation);

void DispenserStation::OnCreated() {
  IsAutoActivation = UpgradeInfo().AutoActivation;
  if (stationType == ::StationType::CustomerStatusBalloon)
    G::customerStatusManager->isToddlerBalloonAuto = IsAutoActivation;
}
