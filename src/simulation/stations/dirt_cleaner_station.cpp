/*
 * When the station's upgrade has automatic activation, spawns a cleaner from the template at the
 * assistant's interaction position and assigns this station to it.
 */
#include "simulation/stations/dirt_cleaner_station.h"

#include "engine/core/class_registry.h"
#include "simulation/staff/assistant.h"

REGISTER_CLASS(DirtCleanerStation, ApplianceStation);

void DirtCleanerStation::OnCreated() {
  if (!UpgradeInfo().AutoActivation) return;
  dirtCleaner = dirtCleanerTemplate->SpawnAt(AssistantInteractionPosition());
  dirtCleaner->AssignDirtCleanerStation(this);
}
